// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// A result as the calculator shows it: the exact quotient rounded once to 64
// significant bits, then to the six-byte real, then to two decimals, a half
// away from zero («10.40»). The divisor is positive.
std::string StoredQuotientText(std::int64_t dividend, std::int64_t divisor);

// The same text, always worked out through the extended value and the
// six-byte real step by step: what StoredQuotientText falls back on wherever
// its integer shortcut cannot prove that it gives the same text.
std::string EmulatedQuotientText(std::int64_t dividend, std::int64_t divisor);

} // namespace calc
