// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// A frame's chainline, every length in tenths of a millimetre and the angle
// in tenths of a degree, within the setup file's ranges: front and rear
// 300..700, chainstay 3000..6000, ring spacing 30..100, cog pitch 30..60,
// largest angle 5..100.
struct Chainline {
    int front;
    int rear;
    int chainstay;
    int ringSpacing;
    int cogPitch;
    int maxAngle;
};

// Where the chain runs: ring i of n (0 the smallest) and cog j of m (0 the
// largest), centred on the front and rear chainlines.
struct ChainPosition {
    int ring;
    int rings;
    int cog;
    int cogs;
};

// The chain's angle θ = atan(|x_ring − x_cog| ÷ chainstay), in tenths of a
// degree, a half away from zero; decided in integers, never in floating point.
int ChainAngleTenths(const Chainline& frame, const ChainPosition& position);

// θ as text, «2.6».
std::string ChainAngleText(const Chainline& frame, const ChainPosition& position);

// Whether θ, unrounded, exceeds the frame's largest angle.
bool ChainTooAskew(const Chainline& frame, const ChainPosition& position);

// The same on a slope, rise ÷ run, for rise < 2^31 and 0 < run < 2^31: the
// angle in tenths of a degree, and whether it exceeds a limit in tenths.
int SlopeAngleTenths(std::uint32_t rise, std::uint32_t run);
bool SlopeAboveAngle(std::uint32_t rise, std::uint32_t run, int limitTenths);

} // namespace calc
