// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/setup_change.h"

#include <QCoreApplication>

namespace table {

// Holds one edit of the setup as two whole setups, before and after, rather than as a difference.
// undo and redo each hand one of them to the adopt callback, which does the actual change. The
// text naming the edit is worked out once, at construction, by comparing the two in ChangeName.
SetupChange::SetupChange(gearing::Setup before, gearing::Setup after, Adopt adopt)
    : before_(std::move(before)), after_(std::move(after)), adopt_(std::move(adopt)) {
    setText(ChangeName(before_, after_));
}

void SetupChange::undo() {
    adopt_(before_);
}

void SetupChange::redo() {
    adopt_(after_);
}

QString ChangeName(const gearing::Setup& before, const gearing::Setup& after) {
    const auto name = [](const char* text) {
        return QCoreApplication::translate("table::SetupChange", text);
    };
    QString changed;
    int count = 0;
    // Each difference overwrites the name, so `changed` is meaningful only when the count ends at
    // 1.
    const auto note = [&](bool differs, const char* text) {
        if (differs) {
            changed = name(text);
            ++count;
        }
    };
    // The macro marks the text for extraction, since `name` passes translate a variable, which the
    // extraction tool cannot read.
    note(before.chainrings != after.chainrings,
         QT_TRANSLATE_NOOP("table::SetupChange", "plateaux"));
    note(before.cassette != after.cassette, QT_TRANSLATE_NOOP("table::SetupChange", "cassette"));
    note(before.wheel != after.wheel, QT_TRANSLATE_NOOP("table::SetupChange", "roue"));
    note(before.crankTenthsMm != after.crankTenthsMm,
         QT_TRANSLATE_NOOP("table::SetupChange", "manivelles"));
    note(before.cadence != after.cadence,
         QT_TRANSLATE_NOOP("table::SetupChange", "fréquence de pédalage"));
    note(before.cadenceBand != after.cadenceBand,
         QT_TRANSLATE_NOOP("table::SetupChange", "plage de fréquence"));
    note(before.name != after.name, QT_TRANSLATE_NOOP("table::SetupChange", "nom"));
    note(before.hub != after.hub, QT_TRANSLATE_NOOP("table::SetupChange", "moyeu"));
    note(before.targetSpeedTenthsKmh != after.targetSpeedTenthsKmh,
         QT_TRANSLATE_NOOP("table::SetupChange", "vitesse visée"));
    note(before.chainline != after.chainline,
         QT_TRANSLATE_NOOP("table::SetupChange", "ligne de chaîne"));
    // Chainrings and cassette changed together count 2 and get the general name, as do two equal
    // setups, which count 0.
    return count == 1 ? changed : name(QT_TRANSLATE_NOOP("table::SetupChange", "réglages"));
}

} // namespace table
