// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fraction.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace calc {

// The candidate nearest to the target: the smallest |ln(candidate ÷ target)|,
// decided exactly on the fractions. On a tie the smaller development wins,
// and between equal developments the first. The candidates are not empty.
// Developments are ExactDevelopment's: terms below 2^32.
std::size_t NearestDevelopment(const Fraction& target, std::span<const Fraction> candidates);

// NearestDevelopment of each target, in the targets' order, in n log n: the
// nearest is always next to the target among the candidates in increasing
// order, so only the two neighbours are compared.
std::vector<std::size_t> NearestDevelopments(std::span<const Fraction> targets,
                                             std::span<const Fraction> candidates);

// (b ÷ a − 1) × 100 to 1 decimal, a half away from zero, signed: «+3.2»,
// «-1.5», and «0.0» when it rounds to zero.
std::string DifferencePercentText(const Fraction& a, const Fraction& b);

} // namespace calc
