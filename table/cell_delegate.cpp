#include "table/cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Far more than any table shows; past it, the cache starts again.
constexpr qsizetype kMostTexts = 4096;

} // namespace

const QStaticText& CellDelegate::LaidOut(const QString& text, const QFont& font) const {
    const QString key = font.key() + u'\n' + text;
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        if (texts_.size() >= kMostTexts) {
            texts_.clear();
        }
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = texts_.insert(key, laidOut);
    }
    return *found;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them; then the text.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty()) {
        return;
    }
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    const QStaticText& laidOut = LaidOut(text, cell.font);
    // The style's text margin, as the standard delegate keeps it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QSizeF size = laidOut.size();
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->setClipRect(area);
    painter->drawStaticText(QPointF(area.right() + 1 - margin - size.width(),
                                    area.top() + (area.height() - size.height()) / 2),
                            laidOut);
    painter->restore();
}
