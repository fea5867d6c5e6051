// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/drivetrain_facts.h"

#include "calc/chain_fit.h"
#include "calc/hub_presets.h"
#include "table/language.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace table {
namespace {

QLabel* NewFact(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    // Not selectable: a selectable label lays its text out again as a
    // document whenever it is painted, and asks for one more paint, so that
    // it was repainted with every edit of the window, changed or not.
    label->setWordWrap(true);
    // A fact may quote a hub's ratio as a file gives it: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->hide(); // until it has something to say
    return label;
}

// Hidden when empty; a screen reader reads the sentence as it is shown. An
// edit that leaves the text as it was costs no relayout.
void ShowFact(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

// The hub's smallest input ratio as given, or empty when it has none.
std::string MinimumText(const gearing::HubChoice& hub) {
    if (const calc::HubPreset* preset = calc::FindHubPreset(hub.preset)) {
        return std::string(preset->minimumInputRatio);
    }
    return hub.minimumInputRatio;
}

} // namespace

DrivetrainFacts::DrivetrainFacts(QWidget* parent)
    : QWidget(parent), capacity_(NewFact("derailleurCapacity")), chain_(NewFact("chainLength")),
      skid_(NewFact("skidPatches")), hubWarning_(NewFact("hubWarning")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : {hubWarning_, capacity_, chain_, skid_}) {
        layout->addWidget(label);
    }
    // The warning stands out from the facts; the words alone say it all.
    QFont bold = hubWarning_->font();
    bold.setBold(true);
    hubWarning_->setFont(bold);
}

void DrivetrainFacts::Show(const gearing::Setup& setup, const gearing::GearTable& table) {
    ShowFact(capacity_, CapacityText(setup));
    ShowFact(chain_, ChainText(setup));
    ShowFact(skid_, SkidText(setup));
    ShowFact(hubWarning_, HubWarningText(setup, table));
}

QString DrivetrainFacts::CapacityText(const gearing::Setup& setup) {
    if (setup.chainrings.empty() || setup.cassette.empty() ||
        (setup.chainrings.size() == 1 && setup.cassette.size() == 1)) {
        return {}; // nothing for a derailleur to take up
    }
    const auto [smallRing, largeRing] = std::ranges::minmax(setup.chainrings);
    const auto [smallCog, largeCog] = std::ranges::minmax(setup.cassette);
    const int teeth = calc::DerailleurCapacity(smallRing, largeRing, smallCog, largeCog);
    return tr("Capacité de dérailleur nécessaire : %1 dents (%2 − %3 + %4 − %5).")
        .arg(teeth)
        .arg(largeRing)
        .arg(smallRing)
        .arg(largeCog)
        .arg(smallCog);
}

QString DrivetrainFacts::ChainText(const gearing::Setup& setup) {
    if (!setup.chainline || setup.chainrings.empty() || setup.cassette.empty()) {
        return {};
    }
    const calc::ChainLength chain =
        calc::ChainLengthFor(setup.chainline->chainstay, std::ranges::max(setup.chainrings),
                             std::ranges::max(setup.cassette));
    return tr("Longueur de chaîne d'après les bases : %1 pouces, soit %2 maillons.")
        .arg(chain.inches)
        .arg(chain.links);
}

QString DrivetrainFacts::SkidText(const gearing::Setup& setup) {
    if (setup.hub || setup.chainrings.size() != 1 || setup.cassette.size() != 1) {
        return {};
    }
    const calc::SkidPatches patches =
        calc::SkidPatchesFor(setup.chainrings.front(), setup.cassette.front());
    return tr("Points de dérapage : %1 avec un seul pied en avant, %2 avec l'un ou l'autre.")
        .arg(patches.oneFoot)
        .arg(patches.eitherFoot);
}

QString DrivetrainFacts::HubWarningText(const gearing::Setup& setup,
                                        const gearing::GearTable& table) {
    if (!setup.hub) {
        return {};
    }
    // Each chainring × sprocket once, whichever hub gear: the limit is on their ratio.
    std::vector<std::pair<int, int>> below;
    for (const gearing::GearCell& cell : table.cells) {
        const std::pair gear{cell.chainring, cell.cog};
        if (cell.belowHubMinimum && std::ranges::find(below, gear) == below.end()) {
            below.push_back(gear);
        }
    }
    if (below.empty()) {
        return {};
    }
    QStringList gears;
    for (const auto& [ring, cog] : below) {
        gears << tr("%1 × %2").arg(ring).arg(cog);
    }
    return tr("Attention : sous le rapport plateau ÷ pignon minimal du moyeu, %1 : %2.")
        .arg(LocalFigure(MinimumText(*setup.hub)), gears.join(QStringLiteral(", ")));
}

} // namespace table
