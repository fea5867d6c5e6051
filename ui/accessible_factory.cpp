/*
 * Chooses the accessible interface for a widget by the class name Qt passes in, checks the
 * object's real type, and answers null when either does not fit.
 */
#include "ui/accessible_factory.h"

#include "ui/accessible_form.h"
#include "ui/accessible_label.h"
#include "ui/accessible_preset_button.h"
#include "ui/accessible_up_down.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/up_down.h"

#include <QAbstractButton>

namespace {

template <typename Control, typename Interface> QAccessibleInterface* Make(QObject* object) {
    // A null object or one of another type fails the cast, so the interface is built on a control
    // that is there.
    auto* control = qobject_cast<Control*>(object);
    return control != nullptr ? new Interface(control) : nullptr;
}

} // namespace

// Qt asks for each class up the chain: TForm1 comes here as a TForm.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm")) {
        return Make<TForm, AccessibleForm>(object);
    }
    if (className == QLatin1String("TLabel")) {
        return Make<TLabel, AccessibleLabel>(object);
    }
    if (className == QLatin1String("PresetButton")) {
        return Make<QAbstractButton, AccessiblePresetButton>(object);
    }
    if (className == QLatin1String("TUpDown")) {
        return Make<TUpDown, AccessibleUpDown>(object);
    }
    // Null leaves this class name unanswered, and Qt goes on looking.
    return nullptr;
}
