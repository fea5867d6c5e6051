// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// The text of scaled ÷ 10^decimals: a "-" when negative, the integer digits,
// at least one, then "." and the decimals. Written from the right in one
// buffer, so that a short text costs no allocation. For decimals within 0..30.
std::string FixedPointText(bool negative, std::uint64_t scaled, int decimals);

// The same text with blanks on the left up to `minWidth`.
std::string FixedPointText(bool negative, std::uint64_t scaled, int decimals, int minWidth);

} // namespace calc
