// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace table {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour of a refused field on its base colour: the usual red where
// it reads at 4.5:1 at least, WCAG's ratio for text, as on a light base;
// elsewhere, as on a dark base where that red sinks to 2:1, it is lightened
// or darkened, whichever goes farther from the base, just as far as that
// ratio asks.
QColor RefusedTextColour(const QColor& base);

} // namespace table
