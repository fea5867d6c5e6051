// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hub_field.h"

#include "calc/hub_presets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>

namespace table {
namespace {

// Passes the length explicitly, since a string_view need not end with a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A preset's name as the chooser words it: the maker's name and its gears.
QString PresetName(const calc::HubPreset& preset) {
    const QString gears = QString::number(preset.ratios.size());
    return preset.withCassette
               ? HubField::tr("%1 (%2 vitesses et cassette)").arg(FromView(preset.name), gears)
               : HubField::tr("%1 (%2 vitesses)").arg(FromView(preset.name), gears);
}

// Made without a parent: the form layout in the constructor gives the field to the widget, which
// then owns it.
QLineEdit* NewEdit(const char* objectName, const QString& accessibleName,
                   const QString& placeholder) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(objectName));
    edit->setAccessibleName(accessibleName);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// The start in sight, where the lowest ratios are.
void SetText(QLineEdit* edit, const QString& text) {
    // Setting a text again would move the cursor and clear the undo history even if nothing
    // changed.
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

// Joins with single spaces, which Read splits on, so ratios shown here come back as the same list.
template <typename Texts> QString Joined(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list << FromView(text);
    }
    return list.join(u' ');
}

} // namespace

// The order of the chooser's items is a rule the other methods rely on: none first, then the
// presets in the order of HubPresets, typed ratios last. With five presets, they are items 1 to 5
// and typed ratios item 6. The chooser is not added to this layout, so whoever places it gives it
// a parent.
HubField::HubField(QWidget* parent)
    : QWidget(parent), hubs_(new QComboBox),
      ratios_(NewEdit("hubRatios", tr("Rapports du moyeu"),
                      tr("par exemple 0.279 0.316 0.360 ou 3/4 1 4/3"))),
      name_(NewEdit("hubName", tr("Nom du moyeu"), tr("facultatif"))),
      minimum_(NewEdit("hubMinimum", tr("Rapport d'entrée minimal du moyeu"),
                       tr("facultatif, par exemple 1.9"))) {
    hubs_->setObjectName(QStringLiteral("hubs"));
    hubs_->setAccessibleName(tr("Moyeu"));
    hubs_->addItem(tr("Aucun"));
    for (const calc::HubPreset& preset : calc::HubPresets()) {
        // The id goes along as item data: Show finds the item by it and Read returns it, whatever
        // the language of the visible name.
        hubs_->addItem(PresetName(preset), FromView(preset.id));
    }
    hubs_->addItem(tr("Rapports saisis"));
    ratios_->setToolTip(tr("Tours de sortie par tour de pignon, du plus petit au plus grand, "
                           "séparés par des espaces : décimaux comme 0.279 ou fractions comme "
                           "3/4, de 0.1 à 5."));
    minimum_->setToolTip(tr("Le plus petit rapport plateau ÷ pignon que le fabricant admet."));

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("Rapports :"), ratios_);
    layout->addRow(tr("Nom du moyeu :"), name_);
    layout->addRow(tr("Rapport minimal :"), minimum_);
    AllowTyping(false);

    // Unlike currentIndexChanged, activated comes only from the user's choice, so Show can set the
    // index without running Pick.
    connect(hubs_, &QComboBox::activated, this, &HubField::Pick);
    for (QLineEdit* edit : {ratios_, name_, minimum_}) {
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            // These texts describe the hub only while the last item is chosen; under any other
            // choice, leaving a field changes nothing.
            if (TypedChosen()) {
                Q_EMIT Edited();
            }
        });
    }
}

QWidget* HubField::Chooser() const {
    return hubs_;
}

QWidget* HubField::Ratios() const {
    return ratios_;
}

// Goes by position, so an item added after the typed one would break it.
bool HubField::TypedChosen() const {
    return hubs_->currentIndex() == hubs_->count() - 1;
}

void HubField::AllowTyping(bool typed) {
    // A preset's texts stay in sight, greyed; they are the start of a typed hub.
    for (QLineEdit* edit : {ratios_, name_, minimum_}) {
        edit->setEnabled(typed);
    }
}

void HubField::Show(const std::optional<gearing::HubChoice>& hub) {
    // Blocks this widget's own signals, not those of its child widgets, until the method returns.
    const QSignalBlocker quiet(this);
    if (!hub) {
        hubs_->setCurrentIndex(0);
        for (QLineEdit* edit : {ratios_, name_, minimum_}) {
            SetText(edit, QString());
        }
        AllowTyping(false);
        return;
    }
    // A hub whose preset is not found falls through to the typed case, shown with its own ratios.
    if (const calc::HubPreset* preset = calc::FindHubPreset(hub->preset)) {
        hubs_->setCurrentIndex(hubs_->findData(FromView(preset->id)));
        SetText(ratios_, Joined(preset->ratios));
        SetText(name_, FromView(preset->name));
        SetText(minimum_, FromView(preset->minimumInputRatio));
        AllowTyping(false);
        return;
    }
    hubs_->setCurrentIndex(hubs_->count() - 1);
    SetText(ratios_, Joined(hub->ratios));
    SetText(name_, QString::fromStdString(hub->name));
    SetText(minimum_, QString::fromStdString(hub->minimumInputRatio));
    AllowTyping(true);
}

// A preset comes back as its id alone, without the greyed texts. A typed hub is split into
// separate ratios but otherwise left as written, so 3/4 stays a fraction.
std::optional<gearing::HubChoice> HubField::Read() const {
    // Covers both the first item and -1, Qt's index for no current item.
    if (hubs_->currentIndex() <= 0) {
        return std::nullopt;
    }
    if (!TypedChosen()) {
        return gearing::HubChoice::FromPreset(hubs_->currentData().toString().toStdString());
    }
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    gearing::HubChoice hub;
    hub.name = name_->text().trimmed().toStdString();
    // Skipping empty parts lets stray spaces pass: "  3/4  1 " gives two ratios, and a blank field
    // gives none.
    for (const QString& ratio : ratios_->text().split(kSpaces, Qt::SkipEmptyParts)) {
        hub.ratios.push_back(ratio.toStdString());
    }
    hub.minimumInputRatio = minimum_->text().trimmed().toStdString();
    return hub;
}

// Runs on the user's choice. Switching to typed ratios leaves the fields as they are, so the
// preset picked before becomes the text to edit.
void HubField::Pick(int index) {
    const bool typed = TypedChosen();
    if (index == 0) {
        for (QLineEdit* edit : {ratios_, name_, minimum_}) {
            edit->clear();
        }
    } else if (!typed) {
        // Item 0 is "none", so item 1 is preset 0. The typed item is ruled out above, which keeps
        // the index within the presets.
        const calc::HubPreset& preset = calc::HubPresets()[static_cast<std::size_t>(index - 1)];
        SetText(ratios_, Joined(preset.ratios));
        SetText(name_, FromView(preset.name));
        SetText(minimum_, FromView(preset.minimumInputRatio));
    }
    // Has to precede setFocus below, as a disabled field cannot take the focus.
    AllowTyping(typed);
    // Edited waits here: it is emitted once the user confirms a text, through the editingFinished
    // connection.
    if (typed && ratios_->text().trimmed().isEmpty()) {
        // Nothing to take yet: the ratios come first.
        ratios_->setFocus();
        return;
    }
    Q_EMIT Edited();
}

} // namespace table
