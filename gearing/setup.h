// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chain_angle.h"
#include "calc/hub.h"
#include "calc/result.h"
#include "calc/tyre_marking.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace gearing {

// How the rider gave the wheel's size.
enum class WheelGiven { Tyre, Diameter, Circumference };

struct Wheel {
    WheelGiven given = WheelGiven::Tyre;
    std::string tyre = "25-622"; // the marking, UTF-8, when given as a tyre
    int millimetres = 0;         // the diameter or the circumference otherwise

    static Wheel FromTyre(std::string marking) { return {WheelGiven::Tyre, std::move(marking), 0}; }
    static Wheel FromDiameter(int mm) { return {WheelGiven::Diameter, {}, mm}; }
    static Wheel FromCircumference(int mm) { return {WheelGiven::Circumference, {}, mm}; }
    bool operator==(const Wheel&) const = default;
};

struct CadenceBand {
    int min = 80;
    int max = 100;
    bool operator==(const CadenceBand&) const = default;
};

// A gear hub or gearbox as the rider gave it: a preset's ID, or typed ratios
// kept as the texts given («0.279», «3/4»), so that a setup saves back as it
// was read. Its gears come from ResolveHub.
struct HubChoice {
    std::string preset;              // a preset's ID (calc::HubPresets); empty when typed
    std::string name;                // typed: optional, UTF-8
    std::vector<std::string> ratios; // typed: lowest first
    std::string minimumInputRatio;   // typed: the smallest chainring ÷ sprocket; empty if none

    static HubChoice FromPreset(std::string id) { return {std::move(id), {}, {}, {}}; }
    bool operator==(const HubChoice&) const = default;
};

// A frame's chainline, each value in tenths: front and rear chainlines,
// chainstay, ring spacing and cog pitch in tenths of a mm, the largest chain
// angle allowed in tenths of a degree.
struct Chainline {
    int front = 435;
    int rear = 435;
    int chainstay = 4100;
    int ringSpacing = 50;
    int cogPitch = 39;
    int maxAngle = 26;

    calc::Chainline Frame() const {
        return {front, rear, chainstay, ringSpacing, cogPitch, maxAngle};
    }
    bool operator==(const Chainline&) const = default;
};

// A road bike's drivetrain, the setup a new document starts from.
inline constexpr int kDefaultChainrings[] = {50, 34};
inline constexpr int kDefaultCassette[] = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};

// A whole drivetrain. Chainrings keep the order they were given in; the
// cassette may come in any order and is shown increasing (InIncreasingOrder).
struct Setup {
    std::vector<int> chainrings =
        std::vector<int>(std::begin(kDefaultChainrings), std::end(kDefaultChainrings));
    std::vector<int> cassette =
        std::vector<int>(std::begin(kDefaultCassette), std::end(kDefaultCassette));
    Wheel wheel;
    int crankTenthsMm = 1725; // 172.5 mm
    int cadence = 90;         // crank revolutions per minute
    CadenceBand cadenceBand;
    std::string name; // optional, UTF-8
    // Optional parts; a setup with any of them is written as a version-2 file.
    std::optional<HubChoice> hub; // with a hub, the cassette holds the sprocket, or the cogs
    std::optional<int> targetSpeedTenthsKmh; // the cadence each gear needs at this speed
    std::optional<Chainline> chainline;      // frame data: cross-chaining from the chain's angle

    // Whether the setup has any of the optional parts of version 2.
    bool HasVersion2Parts() const {
        return hub.has_value() || targetSpeedTenthsKmh.has_value() || chainline.has_value();
    }
    bool operator==(const Setup&) const = default;
};

struct Range {
    int min = 0;
    int max = 0;
    bool Contains(int value) const { return value >= min && value <= max; }
    bool operator==(const Range&) const = default;
};

// The accepted values, the calculator's where it has them.
inline constexpr Range kChainringCount{1, 3};
inline constexpr Range kChainringTeeth{5, 70};
inline constexpr Range kCogCount{1, 14};
inline constexpr Range kCogTeeth{5, 60};
inline constexpr Range kDiameterMm{100, 1000};
inline constexpr Range kCircumferenceMm{314, 3142};
inline constexpr Range kCrankTenthsMm{1000, 2500};
inline constexpr Range kCadence{10, 200};
inline constexpr Range kTargetSpeedTenthsKmh{10, 999}; // 1.0..99.9 km/h
inline constexpr Range kChainlineTenthsMm{300, 700};   // front and rear
inline constexpr Range kChainstayTenthsMm{3000, 6000};
inline constexpr Range kRingSpacingTenthsMm{30, 100};
inline constexpr Range kCogPitchTenthsMm{30, 60};
inline constexpr Range kMaxChainAngleTenths{5, 100}; // tenths of a degree

// The fields a fault can name.
enum class Field {
    Chainrings,
    Cassette,
    Tyre,
    Diameter,
    Circumference,
    CrankLength,
    Cadence,
    CadenceBand,
    Hub,
    TargetSpeed,
    ChainlineFront,
    ChainlineRear,
    Chainstay,
    RingSpacing,
    CogPitch,
    MaxChainAngle
};

// The accepted range of one value of the field (teeth, mm, tenths of a mm,
// tr/min, tenths of km/h or of a degree); none for the hub, whose ratios are
// fractions (calc::kRatioMin..kRatioMax).
Range RangeOf(Field field);

enum class SetupFaultKind {
    Count,        // `value` chainrings or cogs, outside `range`
    OutOfRange,   // `value` outside `range`; crank lengths in tenths of a mm
    Repeated,     // a chainring or cog of `value` teeth given twice
    Tyre,         // the marking gives no size: `tyre` says why
    TyreDiameter, // the marking `marking` gives a diameter of `value` mm, outside `range`
    BandReversed, // the band's minimum `value` lies above its maximum `other`
    Hub,          // the hub is none: `hub` says why; `text` is the preset ID or ratio at
                  // fault, `value` the number of ratios given
};

// What is wrong with a setup: the field, the value and the accepted range.
struct SetupFault {
    SetupFaultKind kind = SetupFaultKind::OutOfRange;
    Field field = Field::Chainrings;
    int value = 0;
    int other = 0;
    Range range;
    calc::TyreFault tyre;
    std::string marking;
    calc::HubFault hub;
    std::string text;
    bool operator==(const SetupFault&) const = default;
};

// Nothing when the setup is sound, else its first fault.
calc::Result<void, SetupFault> FindSetupFault(const Setup& setup);

// The wheel's size in mm: D and C = DiameterToCircumference(D) for a tyre
// (D = bead seat + 2 × width) or a diameter, C and D =
// CircumferenceToDiameter(C) for a circumference.
struct WheelSize {
    int diameterMm = 0;
    int circumferenceMm = 0;
    bool operator==(const WheelSize&) const = default;
};

// The wheel's size, or the fault that says why it has none.
calc::Result<WheelSize, SetupFault> ResolveWheel(const Wheel& wheel);

// The hub's gears, or the fault that says why it has none.
calc::Result<calc::Hub, SetupFault> ResolveHub(const HubChoice& hub);

std::vector<int> InIncreasingOrder(std::vector<int> cogs);

} // namespace gearing
