// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <optional>

namespace table {

// One line of a figure's text, placed glyph by glyph: its glyphs on the
// baseline from x = 0, and its size as a laid-out line has it.
struct PlacedFigure {
    QGlyphRun glyphs;
    QSizeF size;
    double ascent = 0;
};

// Places texts of figures in one font from the glyphs of their signs, as a
// text layout would place them, at a small part of its cost: a table of
// hundreds of figures that all change at every edit laid each one out anew.
//
// Only signs that a layout sets side by side, left to right and in the font
// itself are placed so: digits, the decimal and group separators, signs, a
// few symbols and spaces. Every pair of them is laid out once, in one text,
// and a text is placed only when the layout gave each of its pairs the same
// two glyphs at the same distance: a font that kerns a pair, or joins or swaps
// its glyphs, leaves the text to the caller's layout.
class FigureGlyphs {
public:
    explicit FigureGlyphs(const QFont& font);

    const QFont& Font() const { return font_; }

    // The text placed, or nothing when it is not only such signs.
    std::optional<PlacedFigure> Place(const QString& text) const;

private:
    struct Sign {
        quint32 glyph = 0; // 0: the font has none
        double advance = 0;
    };
    const Sign& SignOf(char16_t unit) const;
    bool SetApart(char16_t left, char16_t right) const;

    QFont font_;
    QRawFont raw_;
    double ascent_ = 0;
    double height_ = 0;
    mutable QHash<char16_t, Sign> signs_;
    QHash<quint32, bool> pairs_; // left << 16 | right: set side by side
};

} // namespace table
