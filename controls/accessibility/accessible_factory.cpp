// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_factory.h"

#include "controls/accessibility/accessible_form.h"
#include "controls/accessibility/accessible_label.h"
#include "controls/accessibility/accessible_preset_button.h"
#include "controls/accessibility/accessible_up_down.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/preset_button.h"
#include "controls/up_down.h"

#include <QAccessible>

namespace {

template <typename Control, typename Interface> QAccessibleInterface* Make(QObject* object) {
    auto* control = qobject_cast<Control*>(object);
    return control != nullptr ? new Interface(control) : nullptr;
}

} // namespace

// Qt asks once for each class up the chain, most derived first; the object's
// type answers on the first call, so a TForm1 gets the form's interface.
QAccessibleInterface* AccessibleFactory(const QString& /*className*/, QObject* object) {
    if (QAccessibleInterface* form = Make<TForm, AccessibleForm>(object)) {
        return form;
    }
    if (QAccessibleInterface* label = Make<TLabel, AccessibleLabel>(object)) {
        return label;
    }
    if (QAccessibleInterface* preset = Make<PresetButton, AccessiblePresetButton>(object)) {
        return preset;
    }
    return Make<TUpDown, AccessibleUpDown>(object);
}

void InstallAccessibleFactory() {
    QAccessible::installFactory(&AccessibleFactory);
}
