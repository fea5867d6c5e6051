// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/setup_form.h"

#include <QCoreApplication>

class QWidget;

namespace table {

// The question put when a field is refused and the setup is about to be
// saved, exported, printed or left: the box names the field and says why it
// is refused, so that nothing goes out with a value other than the one in
// sight without a word. The choices: go on with the last valid setup, which
// the fields then show again; when leaving, go on without saving; or go back
// to the field, the default and the answer of Escape.
class RefusedFieldQuestion {
    Q_DECLARE_TR_FUNCTIONS(table::RefusedFieldQuestion)

public:
    // What the refused field stands in the way of.
    enum class Use { Save, Leave, Export, Print };
    enum class Answer { UseLastValid, LeaveWithoutSaving, BackToField };

    // `unsaved`: whether the last valid setup has changes not yet saved,
    // which leaving offers to save.
    static Answer Ask(QWidget* parent, Use use, const SetupForm::Fault& fault, bool unsaved);
};

} // namespace table
