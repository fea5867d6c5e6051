#pragma once

#include "calc/result.h"
#include "calc/tyre_marking.h"

#include <iterator>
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

// The fields a fault can name.
enum class Field {
    Chainrings,
    Cassette,
    Tyre,
    Diameter,
    Circumference,
    CrankLength,
    Cadence,
    CadenceBand
};

// The accepted range of one value of the field (teeth, mm, tenths of a mm, tr/min).
Range RangeOf(Field field);

enum class SetupFaultKind {
    Count,        // `value` chainrings or cogs, outside `range`
    OutOfRange,   // `value` outside `range`; crank lengths in tenths of a mm
    Repeated,     // a chainring or cog of `value` teeth given twice
    Tyre,         // the marking gives no size: `tyre` says why
    TyreDiameter, // the marking `marking` gives a diameter of `value` mm, outside `range`
    BandReversed, // the band's minimum `value` lies above its maximum `other`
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

std::vector<int> InIncreasingOrder(std::vector<int> cogs);

} // namespace gearing
