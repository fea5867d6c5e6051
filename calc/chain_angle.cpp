// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chain_angle.h"

#include "calc/decimal_quotient.h"
#include "calc/tangent_bounds.h"

#include <cstdlib>

namespace calc {
namespace {

// Twice |x_ring − x_cog|, in tenths of a millimetre: the halves of (n − 1) ÷ 2
// and (m − 1) ÷ 2 become whole.
std::uint32_t TwiceOffset(const Chainline& frame, const ChainPosition& at) {
    const int ring = 2 * frame.front + (2 * at.ring - (at.rings - 1)) * frame.ringSpacing;
    const int cog = 2 * frame.rear + (2 * at.cog - (at.cogs - 1)) * frame.cogPitch;
    return static_cast<std::uint32_t>(std::abs(ring - cog));
}

std::uint32_t TwiceChainstay(const Chainline& frame) {
    return static_cast<std::uint32_t>(2 * frame.chainstay);
}

// Whether rise ÷ run is below tan(m ÷ 20°). An undecided comparison cannot
// arise within the accepted ranges; outside them, it counts as not below.
bool BelowTangent(std::uint32_t rise, std::uint32_t run, int twentieths) {
    return SideOfTangent(rise, run, twentieths) == TangentSide::Below;
}

} // namespace

// The tenths k with θ in [(2k − 1) ÷ 20°, (2k + 1) ÷ 20°): the first k whose
// upper boundary lies above the slope. No boundary is ever met exactly, for
// the tangent of a rational number of degrees other than 0 and 45 is irrational.
int SlopeAngleTenths(std::uint32_t rise, std::uint32_t run) {
    int low = 0;
    int high = (kMaxTwentiethsOfDegree - 1) / 2;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (BelowTangent(rise, run, 2 * middle + 1)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

bool SlopeAboveAngle(std::uint32_t rise, std::uint32_t run, int limitTenths) {
    return SideOfTangent(rise, run, 2 * limitTenths) == TangentSide::Above;
}

int ChainAngleTenths(const Chainline& frame, const ChainPosition& position) {
    return SlopeAngleTenths(TwiceOffset(frame, position), TwiceChainstay(frame));
}

std::string ChainAngleText(const Chainline& frame, const ChainPosition& position) {
    return DecimalQuotientText(ChainAngleTenths(frame, position), 10, 1);
}

bool ChainTooAskew(const Chainline& frame, const ChainPosition& position) {
    return SlopeAboveAngle(TwiceOffset(frame, position), TwiceChainstay(frame), frame.maxAngle);
}

} // namespace calc
