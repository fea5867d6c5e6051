// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cadence_tools.h"

#include "calc/decimal_quotient.h"

#include <cstdint>

namespace calc {

// v ÷ 10 km/h is v × 10^5 ÷ 60 mm a minute; over n ÷ d mm a revolution, that
// is v × 10^4 × d ÷ (6 × n) revolutions.
int CadenceAtSpeed(int speedTenthsKmh, const Fraction& development) {
    return static_cast<int>(RoundedQuotient(
        std::int64_t{speedTenthsKmh} * 10000 * development.denominator, 6 * development.numerator));
}

int CadenceAfterShift(int cadence, const Fraction& from, const Fraction& to) {
    return static_cast<int>(RoundedQuotient(std::int64_t{cadence} * from.numerator * to.denominator,
                                            from.denominator * to.numerator));
}

} // namespace calc
