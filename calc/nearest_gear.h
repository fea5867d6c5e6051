#pragma once

#include "calc/fraction.h"

#include <cstddef>
#include <span>
#include <string>

namespace calc {

// The candidate nearest to the target: the smallest |ln(candidate ÷ target)|,
// decided exactly on the fractions. On a tie the smaller development wins,
// and between equal developments the first. The candidates are not empty.
// Developments are ExactDevelopment's: terms below 2^32.
std::size_t NearestDevelopment(const Fraction& target, std::span<const Fraction> candidates);

// (b ÷ a − 1) × 100 to 1 decimal, a half away from zero, signed: «+3.2»,
// «-1.5», and «0.0» when it rounds to zero.
std::string DifferencePercentText(const Fraction& a, const Fraction& b);

} // namespace calc
