// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/comparison_panel.h"

#include "table/cell_delegate.h"
#include "table/comparison_model.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"
#include "table/gear_table_model.h"
#include "table/language.h"
#include "table/setup_reading.h"
#include "table/wrapped_label.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace table {
namespace {

// A gear's development and name: « 2,43 m (34 × 28) ».
QString GearFigure(const gearing::GearCell& cell) {
    return ComparisonPanel::tr("%1 m (%2)").arg(LocalFigure(cell.development), GearName(cell));
}

} // namespace

QStringList SummaryLines(const gearing::GearTable& first, const gearing::GearTable& second) {
    const gearing::ExtremesComparison ends = gearing::CompareExtremes(first, second);
    const int points = ends.rangeDifferencePoints;
    // Signed as the differences in % are; the count only picks the plural.
    const QString signedPoints =
        points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
    // A no-break space keeps each difference whole when a line wraps.
    return {
        ComparisonPanel::tr("Plus petit braquet : %1 contre %2, écart de %3 %")
            .arg(GearFigure(first.cells[ends.firstLowest]),
                 GearFigure(second.cells[ends.secondLowest]),
                 LocalFigure(ends.lowestDifferencePercent)),
        ComparisonPanel::tr("Plus grand braquet : %1 contre %2, écart de %3 %")
            .arg(GearFigure(first.cells[ends.firstHighest]),
                 GearFigure(second.cells[ends.secondHighest]),
                 LocalFigure(ends.highestDifferencePercent)),
        ComparisonPanel::tr("Étendue totale : %1 % contre %2 %, écart de %3 point(s)", nullptr,
                            std::abs(points))
            .arg(first.rangePercent)
            .arg(second.rangePercent)
            .arg(signedPoints),
    };
}

ComparisonPanel::ComparisonPanel(QWidget* parent)
    : QWidget(parent), model_(new ComparisonModel(this)), caption_(new QLabel),
      summary_(new WrappedLabel), view_(new QTableView) {
    caption_->setObjectName(QStringLiteral("comparisonCaption"));
    summary_->setObjectName(QStringLiteral("comparisonSummary"));
    view_->setObjectName(QStringLiteral("comparison"));
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    // It names a file or what a file calls itself: text, never markup.
    caption_->setTextFormat(Qt::PlainText);
    // Not selectable: a selectable label lays its text out as a document, at
    // several widths, whenever it changes, which at every edit cost more than
    // the whole comparison.

    view_->setModel(model_);
    view_->setItemDelegate(new CellDelegate(view_));
    view_->setAccessibleName(tr("Comparaison"));
    view_->setTabKeyNavigation(false);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed sizes, as the gear table's, each wide enough for its header and
    // any figure: measuring hundreds of rows at every edit would cost more
    // than the comparison.
    QHeaderView* columns = view_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    gearing::GearCell widestGear;
    widestGear.chainring = 88;
    widestGear.cog = 88;
    widestGear.hubGear = 18;
    const QString widest[] = {QStringLiteral("000.00"), GearName(widestGear),
                              QStringLiteral("000.00"), QStringLiteral("+0000.0 %")};
    int width = 0;
    for (int column = 0; column < ComparisonModel::ColumnCount; ++column) {
        const QString header =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int section =
            std::max(view_->fontMetrics().horizontalAdvance(widest[column]),
                     columns->fontMetrics().boundingRect(QRect(), 0, header).width()) +
            16;
        columns->resizeSection(column, section);
        width += section;
    }
    QHeaderView* rows = view_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    // Every column in sight beside the widest row name: the window widens
    // for the panel where the screen has room, and the panel scrolls
    // sideways only on a screen too narrow for it.
    width += rows->fontMetrics().horizontalAdvance(widest[ComparisonModel::Nearest]) + 16 +
             2 * view_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    wholeWidth_ = width;
    summary_->setMaximumWidth(width);
    caption_->setWordWrap(true);
    caption_->setMaximumWidth(width);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    layout->addWidget(summary_);
    layout->addWidget(view_, 1);
    hide();
}

QSize ComparisonPanel::sizeHint() const {
    const QSize laidOut = QWidget::sizeHint();
    return {std::max(laidOut.width(), wholeWidth_), laidOut.height()};
}

std::optional<QString> ComparisonPanel::Open(const std::string& path) {
    const auto read = ReadSetupFile(path);
    if (!read) {
        return read.error();
    }
    auto table = gearing::ComputeGearTable(*read);
    if (!table) {
        return FileFaultText::InFile(path, FaultText::Setup(table.error()));
    }
    secondRings_ = ChartRings(*table);
    second_ = std::make_shared<const gearing::GearTable>(std::move(*table));
    const QString file = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
    secondName_ = read->name.empty() ? ShownName(file) : ShownName(read->name);
    caption_->setText(tr("Comparaison avec %1").arg(secondName_));
    show();
    return std::nullopt;
}

void ComparisonPanel::End() {
    second_.reset();
    secondName_.clear();
    secondRings_.clear();
    model_->Clear();
    hide();
}

void ComparisonPanel::Follow(std::shared_ptr<const gearing::GearTable> first) {
    if (second_ == nullptr || first == nullptr) {
        return;
    }
    summary_->setText(first->cells.empty() ? QString()
                                           : SummaryLines(*first, *second_).join(u'\n'));
    model_->SetTables(std::move(first), second_);
    // A screen reader reads the summary as the label shows it.
    summary_->setAccessibleName(summary_->text());
}

QString ComparisonPanel::SummaryText() const {
    return summary_->text();
}

} // namespace table
