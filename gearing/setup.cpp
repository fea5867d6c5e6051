// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/setup.h"

#include "calc/wheel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace gearing {
namespace {

// Decides whether a setup can be calculated, and turns its wheel and hub into the values that the
// gear table is built from. FindSetupFault runs the checks in a fixed order and stops at the first
// that fails, so a setup with several faults reports one. It calls ResolveWheel and ResolveHub
// only for their faults; ComputeGearTable calls them again for their values and dereferences the
// results untested, so it relies on FindSetupFault having passed. RangeOf supplies both the limits
// checked and the range that a fault reports.
SetupFault Fault(SetupFaultKind kind, Field field, int value, Range range) {
    SetupFault fault;
    fault.kind = kind;
    fault.field = field;
    fault.value = value;
    fault.range = range;
    return fault;
}

// Checks the count first, then each value's range, then repeats, and returns the first failure.
calc::Result<void, SetupFault> TeethFault(Field field, const std::vector<int>& teeth, Range count) {
    // The size is capped before it is narrowed to int; a larger one could otherwise wrap round to
    // a count that seems allowed.
    const int given =
        static_cast<int>(std::min<std::size_t>(teeth.size(), std::numeric_limits<int>::max()));
    if (!count.Contains(given)) {
        return calc::Failure{Fault(SetupFaultKind::Count, field, given, count)};
    }
    for (int value : teeth) {
        if (!RangeOf(field).Contains(value)) {
            return calc::Failure{Fault(SetupFaultKind::OutOfRange, field, value, RangeOf(field))};
        }
    }
    // Sorting makes equal values neighbours, which is all adjacent_find compares: 11, 13, 11
    // becomes 11, 11, 13 and reports 11. The sort works on a copy, since the order of the
    // chainrings sets the table's columns.
    const std::vector<int> sorted = InIncreasingOrder(teeth);
    const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeated != sorted.end()) {
        return calc::Failure{Fault(SetupFaultKind::Repeated, field, *repeated, RangeOf(field))};
    }
    return {};
}

calc::Result<void, SetupFault> InRange(Field field, int value) {
    if (!RangeOf(field).Contains(value)) {
        return calc::Failure{Fault(SetupFaultKind::OutOfRange, field, value, RangeOf(field))};
    }
    return {};
}

// The diameter is narrowed to 16 bits, so it must be checked against kDiameterMm first, as both
// uses in ResolveWheel do.
int CircumferenceOf(int diameterMm) {
    return calc::DiameterToCircumference(static_cast<std::int16_t>(diameterMm));
}

} // namespace

Range RangeOf(Field field) {
    switch (field) {
    case Field::Chainrings:
        return kChainringTeeth;
    case Field::Cassette:
        return kCogTeeth;
    // A tyre is judged by the diameter its marking gives, hence the shared range.
    case Field::Tyre:
    case Field::Diameter:
        return kDiameterMm;
    case Field::Circumference:
        return kCircumferenceMm;
    case Field::CrankLength:
        return kCrankTenthsMm;
    case Field::Cadence:
    case Field::CadenceBand:
        return kCadence;
    // A hub has no single range of numbers; its faults carry a calc::HubFault instead.
    case Field::Hub:
        return {};
    case Field::TargetSpeed:
        return kTargetSpeedTenthsKmh;
    case Field::ChainlineFront:
    case Field::ChainlineRear:
        return kChainlineTenthsMm;
    case Field::Chainstay:
        return kChainstayTenthsMm;
    case Field::RingSpacing:
        return kRingSpacingTenthsMm;
    case Field::CogPitch:
        return kCogPitchTenthsMm;
    case Field::MaxChainAngle:
        return kMaxChainAngleTenths;
    }
    return {};
}

calc::Result<void, SetupFault> FindSetupFault(const Setup& setup) {
    if (auto fault = TeethFault(Field::Chainrings, setup.chainrings, kChainringCount); !fault) {
        return fault;
    }
    if (auto fault = TeethFault(Field::Cassette, setup.cassette, kCogCount); !fault) {
        return fault;
    }
    if (auto wheel = ResolveWheel(setup.wheel); !wheel) {
        return calc::Failure{wheel.error()};
    }
    if (auto fault = InRange(Field::CrankLength, setup.crankTenthsMm); !fault) {
        return fault;
    }
    if (auto fault = InRange(Field::Cadence, setup.cadence); !fault) {
        return fault;
    }
    // Each end must be in range by itself before the two are compared.
    for (int end : {setup.cadenceBand.min, setup.cadenceBand.max}) {
        if (auto fault = InRange(Field::CadenceBand, end); !fault) {
            return fault;
        }
    }
    // Equal ends pass. A band from 90 to 70 is reported with value 90 and other 70.
    if (setup.cadenceBand.min > setup.cadenceBand.max) {
        SetupFault fault = Fault(SetupFaultKind::BandReversed, Field::CadenceBand,
                                 setup.cadenceBand.min, kCadence);
        fault.other = setup.cadenceBand.max;
        return calc::Failure{fault};
    }
    if (setup.hub) {
        if (auto hub = ResolveHub(*setup.hub); !hub) {
            return calc::Failure{hub.error()};
        }
    }
    if (setup.targetSpeedTenthsKmh) {
        if (auto fault = InRange(Field::TargetSpeed, *setup.targetSpeedTenthsKmh); !fault) {
            return fault;
        }
    }
    if (setup.chainline) {
        const Chainline& frame = *setup.chainline;
        // Each number is paired with its field so that the fault names the right one; the order of
        // the pairs decides which is reported first.
        for (const auto& [field, value] : {std::pair{Field::ChainlineFront, frame.front},
                                           std::pair{Field::ChainlineRear, frame.rear},
                                           std::pair{Field::Chainstay, frame.chainstay},
                                           std::pair{Field::RingSpacing, frame.ringSpacing},
                                           std::pair{Field::CogPitch, frame.cogPitch},
                                           std::pair{Field::MaxChainAngle, frame.maxAngle}}) {
            if (auto fault = InRange(field, value); !fault) {
                return fault;
            }
        }
    }
    return {};
}

// A preset wins: when one is named, the hub's own name, ratios and minimum ratio are not read.
calc::Result<calc::Hub, SetupFault> ResolveHub(const HubChoice& hub) {
    // Only a starting value: both branches below replace it.
    calc::Result<calc::Hub, calc::HubFault> resolved = calc::Failure{calc::HubFault{}};
    if (!hub.preset.empty()) {
        resolved = calc::HubFromPreset(hub.preset);
    } else {
        const std::vector<std::string_view> ratios(hub.ratios.begin(), hub.ratios.end());
        resolved = calc::HubFromTexts(hub.name, ratios, hub.minimumInputRatio);
    }
    if (resolved) {
        return std::move(*resolved);
    }
    SetupFault fault = Fault(
        SetupFaultKind::Hub, Field::Hub,
        static_cast<int>(std::min<std::size_t>(hub.ratios.size(), std::numeric_limits<int>::max())),
        {});
    fault.hub = resolved.error();
    // The fault also quotes the text that caused it, taken from whichever input its kind points
    // to.
    switch (fault.hub.kind) {
    case calc::HubFaultKind::UnknownPreset:
        fault.text = hub.preset;
        break;
    case calc::HubFaultKind::Ratio:
    case calc::HubFaultKind::Gears:
        // With no ratios given, even index 0 lies past the end; the fault's text is then left
        // unset.
        if (fault.hub.index < hub.ratios.size()) {
            fault.text = hub.ratios[fault.hub.index];
        }
        break;
    case calc::HubFaultKind::MinimumRatio:
        fault.text = hub.minimumInputRatio;
        break;
    }
    return calc::Failure{fault};
}

// The kind of wheel given decides whether the tyre text or the millimetres are read, and whether
// those are a diameter or a circumference. The other measure is derived from it.
calc::Result<WheelSize, SetupFault> ResolveWheel(const Wheel& wheel) {
    switch (wheel.given) {
    case WheelGiven::Tyre: {
        const auto marking = calc::ParseTyreMarking(wheel.tyre);
        if (!marking) {
            SetupFault fault = Fault(SetupFaultKind::Tyre, Field::Tyre, 0, kDiameterMm);
            fault.tyre = marking.error();
            return calc::Failure{fault};
        }
        const int diameter = marking->DiameterMm();
        // A marking can be well formed and still give a diameter out of range, so this fault has
        // its own kind and keeps the marking as written.
        if (!kDiameterMm.Contains(diameter)) {
            SetupFault fault =
                Fault(SetupFaultKind::TyreDiameter, Field::Tyre, diameter, kDiameterMm);
            fault.marking = wheel.tyre;
            return calc::Failure{fault};
        }
        return WheelSize{diameter, CircumferenceOf(diameter)};
    }
    case WheelGiven::Diameter:
        if (auto fault = InRange(Field::Diameter, wheel.millimetres); !fault) {
            return calc::Failure{fault.error()};
        }
        return WheelSize{wheel.millimetres, CircumferenceOf(wheel.millimetres)};
    case WheelGiven::Circumference:
        if (auto fault = InRange(Field::Circumference, wheel.millimetres); !fault) {
            return calc::Failure{fault.error()};
        }
        // The circumference given is kept as it is, not recalculated from the derived diameter,
        // which could alter it by rounding.
        return WheelSize{
            calc::CircumferenceToDiameter(static_cast<std::int16_t>(wheel.millimetres)),
            wheel.millimetres};
    }
    // Reached only if the kind of wheel matches no case, as each case returns.
    return calc::Failure{Fault(SetupFaultKind::OutOfRange, Field::Diameter, 0, kDiameterMm)};
}

// Takes its own copy, so the caller's list keeps its order. Repeated values stay; ComputeGearTable
// relies on the smallest cog coming first.
std::vector<int> InIncreasingOrder(std::vector<int> cogs) {
    std::sort(cogs.begin(), cogs.end());
    return cogs;
}

} // namespace gearing
