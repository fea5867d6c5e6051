// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/refused_field_question.h"

#include "table/fault_text.h"

#include <QMessageBox>
#include <QPushButton>

namespace table {
namespace {

using Use = RefusedFieldQuestion::Use;

// Asks the user what to do about a refused field and turns the button clicked into an answer.
// Question and GoOn choose the wording from the use, and Ask adds only the buttons that make sense
// for it. Nothing is saved or changed here: acting on the answer is left to the caller.
QString Question(Use use, bool unsaved) {
    switch (use) {
    case Use::Save:
        return RefusedFieldQuestion::tr(
            "Enregistrer la dernière configuration valable à la place ?");
    case Use::Leave:
        return unsaved
                   ? RefusedFieldQuestion::tr(
                         "Enregistrer la dernière configuration valable avant de continuer ? "
                         "Ce qui est saisi dans le champ sera perdu.")
                   : RefusedFieldQuestion::tr("Continuer sans ce qui est saisi dans le champ ?");
    case Use::Export:
        return RefusedFieldQuestion::tr("Exporter la dernière configuration valable à la place ?");
    case Use::Print:
        return RefusedFieldQuestion::tr(
            "Imprimer la carte de la dernière configuration valable à la place ?");
    }
    return {};
}

// Saving and leaving share a text, since going on means saving the last valid setup in both.
QString GoOn(Use use) {
    switch (use) {
    case Use::Save:
    case Use::Leave:
        return RefusedFieldQuestion::tr("&Enregistrer la dernière valable");
    case Use::Export:
        return RefusedFieldQuestion::tr("E&xporter la dernière valable");
    case Use::Print:
        return RefusedFieldQuestion::tr("&Imprimer la dernière valable");
    }
    return {};
}

} // namespace

RefusedFieldQuestion::Answer
RefusedFieldQuestion::Ask(QWidget* parent, Use use, const SetupForm::Fault& fault, bool unsaved) {
    // The values go in through a single arg call, so that a "%3" typed by the user and quoted in
    // the reason is not taken for a placeholder.
    const QString text =
        tr("Le champ « %1 » est refusé.\n%2\n%3")
            .arg(FaultText::FieldName(fault.field), fault.reason, Question(use, unsaved));
    QMessageBox box(QMessageBox::Question, tr("Table des développements"), text,
                    QMessageBox::NoButton, parent);
    // The reason quotes the typed text: text, never markup.
    box.setTextFormat(Qt::PlainText);
    // Standard buttons, so that their roles are the desktop's; the texts say
    // what each does.
    QAbstractButton* goOn = nullptr;
    // Leaving with nothing unsaved leaves nothing to save, so goOn stays null and the box has two
    // buttons, continue and back. Leaving with unsaved changes gives three.
    if (use != Use::Leave || unsaved) {
        const bool saves = use == Use::Save || use == Use::Leave;
        goOn = box.addButton(saves ? QMessageBox::Save : QMessageBox::Ok);
        goOn->setText(GoOn(use));
    }
    QAbstractButton* leave = nullptr;
    if (use == Use::Leave) {
        leave = box.addButton(QMessageBox::Discard);
        leave->setText(unsaved ? tr("&Ne pas enregistrer") : tr("&Continuer"));
    }
    QPushButton* back = box.addButton(QMessageBox::Cancel);
    back->setText(tr("&Revenir au champ"));
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    // A box closed without a choice, as by the session's end, goes back too.
    QAbstractButton* chosen = box.clickedButton();
    // The null tests matter: goOn or leave may never have been added. When saving, leave is null,
    // and a box closed without a choice would otherwise compare equal to it and answer
    // LeaveWithoutSaving.
    if (chosen != nullptr && chosen == goOn) {
        return Answer::UseLastValid;
    }
    if (chosen != nullptr && chosen == leave) {
        return Answer::LeaveWithoutSaving;
    }
    return Answer::BackToField;
}

} // namespace table
