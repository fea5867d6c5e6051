// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/nearest_gear.h"

#include "calc/decimal_quotient.h"
#include "calc/unsigned128.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace calc {
namespace {

using detail::Unsigned128;
using detail::WideProduct;

bool Less(const Unsigned128& a, const Unsigned128& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// max(x ÷ t, t ÷ x) ≥ 1, whose logarithm is |ln(x ÷ t)|; each term below 2^64.
struct Spread {
    std::uint64_t numerator;
    std::uint64_t denominator;
};

Spread SpreadBetween(const Fraction& target, const Fraction& x) {
    const auto up =
        static_cast<std::uint64_t>(x.numerator) * static_cast<std::uint64_t>(target.denominator);
    const auto down =
        static_cast<std::uint64_t>(target.numerator) * static_cast<std::uint64_t>(x.denominator);
    return up >= down ? Spread{up, down} : Spread{down, up};
}

// -1, 0 or 1 as a is narrower than, as wide as or wider than b.
int Compare(const Spread& a, const Spread& b) {
    const Unsigned128 left = WideProduct(a.numerator, b.denominator);
    const Unsigned128 right = WideProduct(b.numerator, a.denominator);
    return Less(left, right) ? -1 : Less(right, left) ? 1 : 0;
}

} // namespace

std::size_t NearestDevelopment(const Fraction& target, std::span<const Fraction> candidates) {
    std::size_t best = 0;
    Spread bestSpread = SpreadBetween(target, candidates[0]);
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const Spread spread = SpreadBetween(target, candidates[i]);
        const int order = Compare(spread, bestSpread);
        if (order < 0 || (order == 0 && Below(candidates[i], candidates[best]))) {
            best = i;
            bestSpread = spread;
        }
    }
    return best;
}

std::vector<std::size_t> NearestDevelopments(std::span<const Fraction> targets,
                                             std::span<const Fraction> candidates) {
    // Row indices by increasing development; equal ones keep their row order,
    // so the first of a run of equals is the one the tie rule takes.
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Below(candidates[a], candidates[b]);
    });
    std::vector<std::size_t> nearest;
    nearest.reserve(targets.size());
    for (const Fraction& target : targets) {
        // The first candidate not below the target, and the first of the run
        // of equals just below it.
        const auto above = std::partition_point(order.begin(), order.end(), [&](std::size_t i) {
            return Below(candidates[i], target);
        });
        std::vector<std::size_t>::const_iterator below = above;
        if (above != order.begin()) {
            const Fraction& value = candidates[*std::prev(above)];
            below = std::partition_point(
                order.begin(), above, [&](std::size_t i) { return Below(candidates[i], value); });
        }
        if (above == order.end()) {
            nearest.push_back(*below);
        } else if (below == above) {
            nearest.push_back(*above);
        } else {
            // On a tie the smaller, the one below, wins.
            const int side = Compare(SpreadBetween(target, candidates[*above]),
                                     SpreadBetween(target, candidates[*below]));
            nearest.push_back(side < 0 ? *above : *below);
        }
    }
    return nearest;
}

// b ÷ a − 1 = (b.n × a.d − a.n × b.d) ÷ (b.d × a.n): terms below 2^52 for the
// developments of any setup, so the thousandfold numerator stays in 64 bits.
std::string DifferencePercentText(const Fraction& a, const Fraction& b) {
    const std::int64_t numerator =
        (b.numerator * a.denominator - a.numerator * b.denominator) * 100;
    const std::string text = DecimalQuotientText(numerator, b.denominator * a.numerator, 1);
    return text.front() == '-' || text == "0.0" ? text : "+" + text;
}

} // namespace calc
