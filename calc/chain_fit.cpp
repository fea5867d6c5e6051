// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chain_fit.h"

#include <cstdint>
#include <numeric>

namespace calc {

int DerailleurCapacity(int smallestRing, int largestRing, int smallestCog, int largestCog) {
    return (largestRing - smallestRing) + (largestCog - smallestCog);
}

// With the chainstay L in tenths of a mm, L ÷ 254 inches: the length is
// (8L + 254 × (ring + cog) + 1016) ÷ 1016 inches, taken up to a whole one.
ChainLength ChainLengthFor(int chainstayTenthsMm, int largestRing, int largestCog) {
    const std::int64_t numerator =
        std::int64_t{8} * chainstayTenthsMm + std::int64_t{254} * (largestRing + largestCog) + 1016;
    const auto inches = static_cast<int>((numerator + 1015) / 1016);
    return {inches, 2 * inches};
}

SkidPatches SkidPatchesFor(int ring, int cog) {
    const int divisor = std::gcd(ring, cog);
    const int patches = cog / divisor;
    return {patches, (ring / divisor) % 2 == 1 ? 2 * patches : patches};
}

} // namespace calc
