// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gearing {

// A number read from its decimal text without rounding: ±digits × 10^exponent,
// the digits without leading or trailing zeros (none at all for zero).
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    // Nothing for a text that is not a JSON number («-12.5e3»).
    static std::optional<ExactDecimal> Parse(std::string_view text);

    // Whether the number × 10^scale is a whole number.
    bool IsWhole(int scale = 0) const;
    // Whether |number × 10^scale| exceeds `limit` (at most 10^18).
    bool MagnitudeAbove(int scale, std::uint64_t limit) const;
    // The number × 10^scale, when it is whole and its magnitude at most 10^18.
    std::int64_t Scaled(int scale = 0) const;
};

} // namespace gearing
