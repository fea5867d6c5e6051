// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_copy.h"

#include "table/gear_table_model.h"

#include <QMimeData>
#include <QStringList>

namespace table {

// Walks the model once and builds the plain text and the HTML side by side from the same strings,
// so both hold the same cells in the same order; only the HTML is escaped. The caller owns the
// result until it hands it on, as to QClipboard::setMimeData.
QMimeData* TableMimeData(const QAbstractItemModel& model) {
    QStringList lines;
    QString html = QStringLiteral("<table>\n<tr><th></th>");
    // The empty first field stands above the row titles: columns A and B give three fields, as in
    // each row below.
    QStringList header{QString()};
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        header << title;
        html += QStringLiteral("<th>%1</th>").arg(title.toHtmlEscaped());
    }
    lines << header.join(u'\t');
    html += QStringLiteral("</tr>\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString title = model.headerData(row, Qt::Vertical).toString();
        QStringList cells{title};
        html += QStringLiteral("<tr><th>%1</th>").arg(title.toHtmlEscaped());
        for (int column = 0; column < model.columnCount(); ++column) {
            const QString figure =
                model.index(row, column).data(GearTableModel::CopyRole).toString();
            cells << figure;
            html += QStringLiteral("<td>%1</td>").arg(figure.toHtmlEscaped());
        }
        lines << cells.join(u'\t');
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    auto* data = new QMimeData;
    // join only separates lines, so the last one gets its line break here.
    data->setText(lines.join(u'\n') + u'\n');
    data->setHtml(html);
    return data;
}

} // namespace table
