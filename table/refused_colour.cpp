// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/refused_colour.h"

#include <algorithm>
#include <cmath>

namespace table {
namespace {

// The red of a refused field on a light base: 6.1:1 on white.
const QColor kRefusedRed(0xc0, 0x1c, 0x28);
constexpr double kTextContrast = 4.5;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](float a, float b) {
        return static_cast<float>(a + (b - a) * share);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor RefusedTextColour(const QColor& base) {
    if (ContrastRatio(kRefusedRed, base) >= kTextContrast) {
        return kRefusedRed;
    }
    // Toward white or black, whichever stands farther from the base: one of
    // the two stands at 4.6:1 at least against any base.
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor end = ContrastRatio(white, base) > ContrastRatio(black, base) ? white : black;
    for (int step = 1; step < 20; ++step) {
        const QColor mixed = Mixed(kRefusedRed, end, step / 20.0);
        if (ContrastRatio(mixed, base) >= kTextContrast) {
            return mixed;
        }
    }
    return end;
}

} // namespace table
