// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/comparison.h"
#include "gearing/gear_table.h"
#include "table/gear_chart.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QTableView;

namespace table {

class ComparisonModel;

// A second setup beside the window's: a caption naming it, a summary of the
// two setups' ends and ranges, and the table of the nearest gear of the
// second to every gear of the first. The second setup is only looked at: it
// is read from its file once and never edited or saved; the comparison
// follows every change of the first. Hidden while there is none.
class ComparisonPanel : public QWidget {
    Q_OBJECT

public:
    explicit ComparisonPanel(QWidget* parent = nullptr);

    // Reads the second setup from a file named by the system's bytes. When
    // the file is refused: the one line that says why, and the panel as it was.
    std::optional<QString> Open(const std::string& path);
    // Ends the comparison and hides the panel.
    void End();
    bool IsOpen() const { return second_ != nullptr; }

    // Compares the first setup's table, as it now is, with the second.
    void Follow(std::shared_ptr<const gearing::GearTable> first);

    // The second setup's table, while there is one.
    const gearing::GearTable* Second() const { return second_.get(); }
    // Its gears as the chart draws them.
    const QList<ChartRing>& SecondRings() const { return secondRings_; }
    // The second setup's name, or its file's when it has none, as shown:
    // control and bidirectional characters escaped.
    const QString& SecondName() const { return secondName_; }
    // The summary, one line each for the lowest gear, the highest gear and the range.
    QString SummaryText() const;

    // Wide enough for every column, so that a window with room shows them all.
    QSize sizeHint() const override;

private:
    int wholeWidth_ = 0;
    std::shared_ptr<const gearing::GearTable> second_;
    QString secondName_;
    QList<ChartRing> secondRings_;
    ComparisonModel* model_;
    QLabel* caption_;
    QLabel* summary_;
    QTableView* view_;
};

// The lines of the summary of two setups' ends: « Plus petit braquet :
// 2,43 m (34 × 28) contre 2,08 m (25 × 24), écart de -14,2 % », the same for
// the largest, and « Étendue totale : 374 % contre 480 %, écart de
// +106 points ». Both tables have gears.
QStringList SummaryLines(const gearing::GearTable& first, const gearing::GearTable& second);

} // namespace table
