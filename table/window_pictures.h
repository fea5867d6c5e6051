// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace table {

class GearChart;

// What the window's Fichier › Imprimer… and Exporter le graphique… do once
// the user has chosen a printer or a file; each gives the one line to show
// when it fails, and nothing when all went well.
class WindowPictures {
    Q_DECLARE_TR_FUNCTIONS(table::WindowPictures)

public:
    // The setup's pocket cards, as many side by side as the printer's paper
    // holds; `untitled` names a setup without a name (the file's name, say).
    static std::optional<QString> PrintCard(QPrinter& printer, const gearing::Setup& setup,
                                            const QString& untitled);

    // The chart written whole to `chosen`, as SVG or PNG by its suffix, or
    // the old file left as it was.
    static std::optional<QString> ExportChart(GearChart& chart, const QString& chosen);

    // The save dialog for the chart, SVG or PNG: the chosen name, with the
    // suffix of the type chosen when the name has none; empty when cancelled.
    static QString AskChartFile(QWidget* parent, const QString& suggestion);

    // The printer dialog; true when the user chose to print.
    static bool AskPrinter(QWidget* parent, QPrinter& printer);
};

} // namespace table
