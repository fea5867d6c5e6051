// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/figure_glyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace table {
namespace {

// Signs that take no part in shaping in a left-to-right line: figures, their
// separators and signs, the units and marks beside them, and spaces.
constexpr char16_t kFigureSigns[] = {
    u'0',      u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9',
    u' ',      u',', u'.', u'-', u'+', u'%', u'/', u':', u'(', u')',
    u'\u00A0', // no-break space
    u'\u00D7', // ×
    u'\u2009', // thin space
    u'\u202F', // narrow no-break space
    u'\u2212', // minus
    u'\u2248', // ≈
};

bool IsFigureSign(char16_t unit) {
    return std::find(std::begin(kFigureSigns), std::end(kFigureSigns), unit) !=
           std::end(kFigureSigns);
}

// A text in which each ordered pair of the signs stands side by side, so
// that one layout sets them all: for each sign, itself twice, then each later
// sign and itself again.
QString EveryPair(const QList<char16_t>& signs) {
    const qsizetype count = signs.size();
    QString text;
    if (count == 0) {
        return text;
    }
    text.reserve(count * count + 1);
    for (qsizetype i = 0; i < count; ++i) {
        text.append(QChar(signs[i]));
        text.append(QChar(signs[i]));
        for (qsizetype j = i + 1; j < count; ++j) {
            text.append(QChar(signs[j]));
            text.append(QChar(signs[i]));
        }
    }
    return text;
}

} // namespace

FigureGlyphs::FigureGlyphs(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
    const QFontMetricsF metrics(font);
    ascent_ = metrics.ascent();
    height_ = std::ceil(metrics.height()); // a laid-out line's height is whole pixels
    if (!raw_.isValid()) {
        return;
    }
    QList<char16_t> signs;
    for (const char16_t unit : kFigureSigns) {
        if (SignOf(unit).glyph != 0) {
            signs.append(unit);
        }
    }
    // Each pair as the layout sets it: the same glyphs, the second one the
    // first's advance along, and nothing else.
    const QString text = EveryPair(signs);
    QTextLayout layout(text, font_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().rawFont() != raw_) {
        return; // some sign set apart from the others: place none
    }
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> at = runs.front().positions();
    if (glyphs.size() != text.size()) {
        return;
    }
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        const Sign& left = SignOf(text[k].unicode());
        const Sign& right = SignOf(text[k + 1].unicode());
        const bool apart = glyphs[k] == left.glyph && glyphs[k + 1] == right.glyph &&
                           qFuzzyCompare(1 + (at[k + 1].x() - at[k].x()), 1 + left.advance);
        const quint32 key = (quint32{text[k].unicode()} << 16) | text[k + 1].unicode();
        const auto known = pairs_.constFind(key);
        pairs_.insert(key, apart && (known == pairs_.cend() || *known));
    }
}

const FigureGlyphs::Sign& FigureGlyphs::SignOf(char16_t unit) const {
    auto found = signs_.constFind(unit);
    if (found == signs_.cend()) {
        Sign sign;
        const QList<quint32> glyphs = raw_.glyphIndexesForString(QString(QChar(unit)));
        if (glyphs.size() == 1 && glyphs.front() != 0) {
            sign.glyph = glyphs.front();
            sign.advance = raw_.advancesForGlyphIndexes(glyphs).front().x();
        }
        found = signs_.insert(unit, sign);
    }
    return *found;
}

bool FigureGlyphs::SetApart(char16_t left, char16_t right) const {
    return pairs_.value((quint32{left} << 16) | right, false);
}

std::optional<PlacedFigure> FigureGlyphs::Place(const QString& text) const {
    if (text.isEmpty() || !raw_.isValid()) {
        return std::nullopt;
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    char16_t previous = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (!IsFigureSign(unit)) {
            return std::nullopt;
        }
        const Sign& sign = SignOf(unit);
        if (sign.glyph == 0 || (previous != 0 && !SetApart(previous, unit))) {
            return std::nullopt;
        }
        glyphs.append(sign.glyph);
        positions.append(QPointF(x, 0));
        x += sign.advance;
        previous = unit;
    }
    PlacedFigure placed;
    placed.glyphs.setRawFont(raw_);
    placed.glyphs.setGlyphIndexes(glyphs);
    placed.glyphs.setPositions(positions);
    placed.size = QSizeF(x, height_);
    placed.ascent = ascent_;
    return placed;
}

} // namespace table
