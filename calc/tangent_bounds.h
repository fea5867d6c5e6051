// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace calc {

// Where a slope a ÷ b lies against tan(m ÷ 20 degrees), decided in integers:
// sin and cos of the angle are enclosed between two fixed-point numbers with
// 62 fractional bits (π from its first 19 digits, the Taylor series with its
// remainder bounded by the next term), and a ÷ b is compared with both ends by
// cross-multiplication. Undecided only when a ÷ b lies within about 10^-17 of
// the tangent; no slope of an accepted chainline comes that close, as the
// exhaustive test shows.
enum class TangentSide { Below, Above, Undecided };

inline constexpr int kMaxTwentiethsOfDegree = 900; // 45°

// For a < 2^31, 0 < b < 2^31 and 0 <= m <= kMaxTwentiethsOfDegree.
TangentSide SideOfTangent(std::uint32_t a, std::uint32_t b, int twentieths);

} // namespace calc
