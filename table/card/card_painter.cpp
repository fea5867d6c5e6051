// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card/card_painter.h"

#include "table/card/card_content.h"
#include "table/card/card_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace table {
namespace {

constexpr double kMmPerInch = 25.4;
// Counts towards the total width when the columns are tested for fit, and is also the least gap
// used when they are placed.
constexpr double kMinGapMm = 1.5;
// Rows are ruled in threes, for the eye to keep its line across the card.
constexpr int kRowsPerRule = 3;

// Font sizes in points; the figures, read on the bike, are the largest after the title.
constexpr double kTitlePt = 10;
constexpr double kInfoPt = 7;
constexpr double kHeadingPt = 6.5;
constexpr double kRowPt = 8.5;
constexpr double kFootPt = 6.5;

// Baselines and rules, in mm from the card's top (and the foot's from its bottom).
constexpr double kTitleBaselineMm = 6.6;
constexpr double kInfoBaselineMm = 9.9;
// Leaves room for two setup lines, at 9.9 and 12.9 mm; the headings' baseline follows at 16.9 mm.
constexpr double kInfoPitchMm = 3.0;
constexpr double kHeadingBaselineMm = 16.9;
constexpr double kHeadingRuleMm = 17.9;
constexpr double kRowsTopMm = 18.2;
constexpr double kRowDescentMm = 0.9;
constexpr double kFootBaselineFromBottomMm = 3.7;
// Tied to kFixedMm and kRowsTopMm. On a card of n rows that is not held at its least height, the
// rows end at 18.2 + 3.7n mm and this rule falls at 19 + 3.7n mm, 0.8 mm lower. Change one of the
// three and the others must follow.
constexpr double kFootRuleFromBottomMm = 7.0;

QFont CardFont(double points, bool bold) {
    // The one typeface the program's packages bring; any sans serif else.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Millimetres on the painter's device, in its pixels.
class Ruler {
public:
    // Pixels per millimetre, from the same logical resolution that turns font points into pixels,
    // so text and rules keep their proportions on any device. At 254 dpi a millimetre is 10
    // pixels. The axes are kept apart because their resolutions may differ.
    explicit Ruler(const QPaintDevice& device)
        : x_(device.logicalDpiX() / kMmPerInch), y_(device.logicalDpiY() / kMmPerInch) {}
    double X(double mm) const { return mm * x_; }
    double Y(double mm) const { return mm * y_; }
    // Undoes X, to bring measured text widths back to the millimetres the columns are laid out in.
    double MmOfX(double pixels) const { return pixels / x_; }

private:
    double x_;
    double y_;
};

// Control characters from a file would break the line; blanks stand for them.
QString OneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = u' ';
        }
    }
    // Also trims the ends and folds runs of blanks into one, so "A", two line breaks and "B" read
    // "A B".
    return text.simplified();
}

struct Columns {
    QList<double> rightMm; // each column's right edge (the sign's centre for the first)
    double scale = 1;      // applied to the headings' and rows' fonts when they are too wide
};

// Measures each column's widest text on the target device, shrinks the fonts once if the columns
// are too wide, then turns the widths into anchors for DrawCells. The caller must use the returned
// scale for both its heading and row fonts, or the text will not match the anchors.
Columns LayOutColumns(const CardContent& content, const QPaintDevice& device, const Ruler& ruler) {
    const double available = CardLayout::kWidthMm - 2 * CardLayout::kMarginMm;
    const auto count = content.headings.size();
    Columns columns;
    QList<double> widths;
    // The first pass measures at full size. If the total is too wide, the second measures again at
    // the reduced size, since text widths need not shrink exactly with the font. A total of 55 mm
    // against the 44 available gives a scale of 0.8.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QFontMetricsF heading(CardFont(kHeadingPt * columns.scale, true), &device);
        const QFontMetricsF row(CardFont(kRowPt * columns.scale, false), &device);
        widths = QList<double>(count, 0);
        for (qsizetype c = 0; c < count; ++c) {
            widths[c] = ruler.MmOfX(heading.horizontalAdvance(content.headings[c]));
        }
        // All the content's rows are measured, not one card's share, so every card of a set gets
        // the same columns and font size.
        for (const CardRow& cardRow : content.rows) {
            // A row may hold fewer or more cells than there are headings; only the columns they
            // share are measured.
            for (qsizetype c = 0; c < std::min(count, cardRow.cells.size()); ++c) {
                widths[c] =
                    std::max(widths[c], ruler.MmOfX(row.horizontalAdvance(cardRow.cells[c])));
            }
        }
        double total = kMinGapMm * static_cast<double>(std::max<qsizetype>(0, count - 1));
        for (const double width : widths) {
            total += width;
        }
        // Stopping here on the second pass keeps the scale equal to the one the widths were
        // measured at.
        if (total <= available || attempt == 1) {
            break;
        }
        columns.scale = available / total;
    }
    // The text alone, without gaps, since the gap is worked out afresh from what is left. Six
    // columns using 30 mm leave 14 mm for five gaps of 2.8 mm.
    double used = 0;
    for (const double width : widths) {
        used += width;
    }
    // The room left spreads the columns across the card.
    const double gap =
        count > 1 ? std::max(kMinGapMm, (available - used) / static_cast<double>(count - 1)) : 0;
    double left = CardLayout::kMarginMm;
    for (qsizetype c = 0; c < count; ++c) {
        // DrawCells reads the first entry as a centre and the others as right edges, so both
        // places must change together.
        columns.rightMm.append(c == 0 ? left + widths[c] / 2 : left + widths[c]);
        left += widths[c] + gap;
    }
    return columns;
}

void DrawCells(QPainter& painter, const QStringList& cells, const Columns& columns,
               const Ruler& ruler, QPointF origin, double baselineMm) {
    // Measures with the painter's current font, so the caller sets the font before the call.
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (qsizetype c = 0; c < std::min(cells.size(), columns.rightMm.size()); ++c) {
        const double advance = metrics.horizontalAdvance(cells[c]);
        const double anchor = origin.x() + ruler.X(columns.rightMm[c]);
        const double x = c == 0 ? anchor - advance / 2 : anchor - advance;
        painter.drawText(QPointF(x, origin.y() + ruler.Y(baselineMm)), cells[c]);
    }
}

void Rule(QPainter& painter, const Ruler& ruler, QPointF origin, double yMm, double widthMm) {
    // The thickness goes through Y because it runs down the page, and the flat cap ends the line
    // exactly at the margins. The pen stays on the painter, so callers set their own again before
    // drawing text.
    painter.setPen(QPen(Qt::black, ruler.Y(widthMm), Qt::SolidLine, Qt::FlatCap));
    const double y = origin.y() + ruler.Y(yMm);
    painter.drawLine(
        QPointF(origin.x() + ruler.X(CardLayout::kMarginMm), y),
        QPointF(origin.x() + ruler.X(CardLayout::kWidthMm - CardLayout::kMarginMm), y));
}

bool AnyCrossChained(const CardContent& content) {
    // Looks at the whole content, so each card of a set carries the note even if its own rows have
    // no sign.
    return std::any_of(content.rows.cbegin(), content.rows.cend(),
                       [](const CardRow& row) { return row.crossChained; });
}

} // namespace

void PaintCard(QPainter& painter, const CardContent& content, const CardLayout& layout, int card,
               QPointF topLeft) {
    // The painter must already be active on a device, as all sizes and text metrics come from that
    // device.
    const Ruler ruler(*painter.device());
    const QSizeF size = layout.SizeMm();
    const double textWidth = ruler.X(size.width() - 2 * CardLayout::kMarginMm);
    const double left = topLeft.x() + ruler.X(CardLayout::kMarginMm);
    // Pairs with the restore at the end, so the fonts, pens and brush set here do not reach the
    // next card.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(topLeft, QSizeF(ruler.X(size.width()), ruler.Y(size.height()))),
                     Qt::white);

    // The cutting frame, inside the card's edge.
    const double frame = 0.2;
    painter.setPen(QPen(Qt::black, ruler.X(frame)));
    painter.setBrush(Qt::NoBrush);
    // A stroke lies half on each side of its path, so the rectangle is drawn in by half the 0.2 mm
    // line and the ink ends at the card's edge.
    painter.drawRect(QRectF(topLeft + QPointF(ruler.X(frame / 2), ruler.Y(frame / 2)),
                            QSizeF(ruler.X(size.width() - frame), ruler.Y(size.height() - frame))));

    painter.setPen(Qt::black);
    painter.setFont(CardFont(kTitlePt, true));
    const QFontMetricsF title(painter.font(), painter.device());
    painter.drawText(QPointF(left, topLeft.y() + ruler.Y(kTitleBaselineMm)),
                     title.elidedText(OneLine(content.title), Qt::ElideRight, textWidth));
    painter.setFont(CardFont(kInfoPt, false));
    const QFontMetricsF info(painter.font(), painter.device());
    for (qsizetype i = 0; i < content.setupInfo.size(); ++i) {
        painter.drawText(
            QPointF(left,
                    topLeft.y() + ruler.Y(kInfoBaselineMm + static_cast<double>(i) * kInfoPitchMm)),
            info.elidedText(OneLine(content.setupInfo[i]), Qt::ElideRight, textWidth));
    }

    const Columns columns = LayOutColumns(content, *painter.device(), ruler);
    painter.setFont(CardFont(kHeadingPt * columns.scale, true));
    DrawCells(painter, content.headings, columns, ruler, topLeft, kHeadingBaselineMm);
    Rule(painter, ruler, topLeft, kHeadingRuleMm, 0.3);

    const int first = layout.FirstRow(card);
    const int count = layout.RowCount(card);
    for (int i = 0; i < count; ++i) {
        // Row 0 ends at 18.2 + 3.7 = 21.9 mm, and its text stands 0.9 mm higher, at 21.0.
        const double bottom = kRowsTopMm + (i + 1) * CardLayout::kRowPitchMm;
        painter.setPen(Qt::black);
        painter.setFont(CardFont(kRowPt * columns.scale, false));
        DrawCells(painter, content.rows[first + i].cells, columns, ruler, topLeft,
                  bottom - kRowDescentMm);
        // No rule after the last row, where the foot's own rule follows: six rows get a single
        // one, after the third.
        if ((i + 1) % kRowsPerRule == 0 && i + 1 < count) {
            Rule(painter, ruler, topLeft, bottom, 0.1);
        }
    }

    // Measured from the bottom, so on a card held at the least height the spare room falls between
    // the rows and the foot.
    const double footRule = size.height() - kFootRuleFromBottomMm;
    Rule(painter, ruler, topLeft, footRule, 0.3);
    painter.setPen(Qt::black);
    painter.setFont(CardFont(kFootPt, false));
    const QFontMetricsF foot(painter.font(), painter.device());
    const double footBaseline = topLeft.y() + ruler.Y(size.height() - kFootBaselineFromBottomMm);
    QString page;
    if (layout.Count() > 1) {
        page = QStringLiteral("%1/%2").arg(card + 1).arg(layout.Count());
        painter.drawText(QPointF(left + textWidth - foot.horizontalAdvance(page), footBaseline),
                         page);
    }
    if (AnyCrossChained(content)) {
        // The note gives way to the page number and two blanks before it, and is elided if it is
        // still too long.
        const double room =
            textWidth - (page.isEmpty() ? 0 : foot.horizontalAdvance(page + QStringLiteral("  ")));
        painter.drawText(QPointF(left, footBaseline),
                         foot.elidedText(content.signNote, Qt::ElideRight, room));
    }
    painter.restore();
}

bool PaintCards(QPagedPaintDevice& device, const CardContent& content, CardPaper paper) {
    const CardLayout layout(content);
    if (paper == CardPaper::CardSized) {
        const QPageSize size(layout.SizeMm(), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        // Set before the painter begins, so that the first page already has the card's size. The
        // exact match keeps Qt from taking a nearby standard size, and with no margins the
        // paintable area is the whole card.
        if (!device.setPageLayout(
                QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter))) {
            return false;
        }
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const Ruler ruler(device);
    const QSizeF cardPixels(ruler.X(layout.SizeMm().width()), ruler.Y(layout.SizeMm().height()));
    const QSizeF page = QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    // A pixel's rounding must not push a card that fits off its page.
    const int across =
        std::max(1, static_cast<int>(std::floor(page.width() / cardPixels.width() + 0.01)));
    const int down =
        std::max(1, static_cast<int>(std::floor(page.height() / cardPixels.height() + 0.01)));
    for (int card = 0; card < layout.Count(); ++card) {
        const int slot = card % (across * down);
        // The first page is opened by begin(), so a new one is asked for only when a later card
        // comes back to slot 0.
        if (slot == 0 && card > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        // Slots fill from left to right, then down: with three across, slot 4 is the second card
        // of the second row.
        const QPointF topLeft((slot % across) * cardPixels.width(),
                              (slot / across) * cardPixels.height());
        PaintCard(painter, content, layout, card, topLeft);
    }
    // Finishing the output can fail too, so the painter's own answer is the result.
    return painter.end();
}

} // namespace table
