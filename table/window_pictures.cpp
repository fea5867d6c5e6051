// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/window_pictures.h"

#include "fileio/replace_file.h"
#include "gearing/gear_table.h"
#include "table/card/card_content.h"
#include "table/card/card_painter.h"
#include "table/chart_export.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <string_view>

namespace table {

// Prints a setup's gear card and exports the chart, giving back nothing on success or the text to
// show on failure. The Ask functions hold the dialogs apart from this work, so that it can run
// with a printer or a name obtained otherwise. Each step stops at its first fault: gears are
// computed before anything is painted, and the chart's picture is complete before the chosen file
// is replaced.
std::optional<QString> WindowPictures::PrintCard(QPrinter& printer, const gearing::Setup& setup,
                                                 const QString& untitled) {
    const auto gears = gearing::ComputeGearTable(setup);
    if (!gears) {
        return FaultText::Setup(gears.error());
    }
    if (!PaintCards(printer, CardText::Of(setup, *gears, untitled), CardPaper::AsGiven)) {
        return tr("Impossible d'imprimer la carte : l'imprimante l'a refusée.");
    }
    return std::nullopt;
}

std::optional<QString> WindowPictures::ExportChart(GearChart& chart, const QString& chosen) {
    // The system's bytes serve both to write the file and to name it in messages.
    const std::string path = QFile::encodeName(chosen).toStdString();
    const auto format = ChartFormatOf(chosen);
    if (!format) {
        return tr("Impossible d'exporter %1 : le graphique s'exporte en .svg ou en .png.")
            .arg(FileFaultText::Shown(path));
    }
    const auto bytes = ChartPicture(chart, *format);
    if (!bytes) {
        return tr("Impossible de composer l'image du graphique pour %1.")
            .arg(FileFaultText::Shown(path));
    }
    // The view borrows from `bytes`, which lives until the function returns.
    const auto written = fileio::ReplaceFile(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!written) {
        return FileFaultText::Of(FileAction::Export, path, written.error());
    }
    return std::nullopt;
}

QString WindowPictures::AskChartFile(QWidget* parent, const QString& suggestion) {
    const QString svg = tr("Images SVG (*.svg)");
    const QString png = tr("Images PNG (*.png)");
    // The filter follows the suggestion's suffix: a .png preselects PNG, anything else, no known
    // suffix included, SVG.
    QString chosenFilter = ChartFormatOf(suggestion) == ChartFormat::Png ? png : svg;
    QString chosen = QFileDialog::getSaveFileName(parent, tr("Exporter le graphique"), suggestion,
                                                  svg + QStringLiteral(";;") + png, &chosenFilter);
    // A cancelled dialog stays an empty string. «graphique» under the PNG filter becomes
    // graphique.png, while «graphique.jpg» is kept for ExportChart to refuse.
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        chosen += chosenFilter == png ? QStringLiteral(".png") : QStringLiteral(".svg");
    }
    return chosen;
}

bool WindowPictures::AskPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Imprimer la carte des braquets"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace table
