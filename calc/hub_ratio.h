// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"
#include "calc/result.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace calc {

// Why a ratio text is not a hub ratio.
enum class RatioTextFault {
    Malformed,       // neither «0.279», «1» nor «3/4»
    TooManyDecimals, // more than kRatioDecimals digits after the point
    TermOutOfRange,  // p or q of p/q outside 1..kRatioTermMax
    OutOfRange,      // the value lies outside kRatioMin..kRatioMax
};

struct RatioTextError {
    RatioTextFault fault;
};

inline constexpr int kRatioDecimals = 4;
inline constexpr std::int64_t kRatioTermMax = 10000;
inline constexpr Fraction kRatioMin{1, 10}; // 0.1
inline constexpr Fraction kRatioMax{5, 1};

// A decimal with digits on both sides of the point and at most four decimals
// («0.279», «1»; not «.5» nor «1.»), or p/q with whole numbers 1..10000, in
// lowest terms («2/4» is 1/2); the value lies in 0.1..5.
Result<Fraction, RatioTextError> ParseRatioText(std::string_view text);

// Why a list of hub gears is not a hub.
enum class HubGearsFault {
    Count,         // fewer than kHubGearsMin or more than kHubGearsMax gears
    NotIncreasing, // gear `index` is not above the one before it
};

struct HubGearsError {
    HubGearsFault fault;
    std::size_t index = 0; // the first gear out of order, from 0
};

inline constexpr std::size_t kHubGearsMin = 2;
inline constexpr std::size_t kHubGearsMax = 18;

// 2 to 18 gears, each above the one before.
Result<void, HubGearsError> CheckHubGears(std::span<const Fraction> gears);

// Whether chainring ÷ sprocket lies below a hub's smallest input ratio, exactly.
bool BelowMinimumInputRatio(int chainring, int sprocket, const Fraction& minimum);

} // namespace calc
