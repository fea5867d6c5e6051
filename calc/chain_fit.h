// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

// What a rear derailleur must take up: (largest − smallest ring) +
// (largest − smallest cog), in teeth.
int DerailleurCapacity(int smallestRing, int largestRing, int smallestCog, int largestCog);

// The chain for a chainstay (tenths of a millimetre): 2 × chainstay +
// (largest ring + largest cog) ÷ 4 + 1 inch, rounded up to a whole inch.
struct ChainLength {
    int inches;
    int links; // half-inch links, two to the inch
};
ChainLength ChainLengthFor(int chainstayTenthsMm, int largestRing, int largestCog);

// The places of a single-speed tyre where a locked rear wheel stops: cog ÷
// gcd(ring, cog), and twice that for a rider who skids with either foot
// forward when ring ÷ gcd is odd.
struct SkidPatches {
    int oneFoot;
    int eitherFoot;
};
SkidPatches SkidPatchesFor(int ring, int cog);

} // namespace calc
