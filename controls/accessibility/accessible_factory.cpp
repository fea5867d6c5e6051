#include "controls/accessibility/accessible_factory.h"

#include "controls/accessibility/accessible_form.h"
#include "controls/accessibility/accessible_label.h"
#include "controls/accessibility/accessible_preset_button.h"
#include "controls/accessibility/accessible_up_down.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/up_down.h"

#include <QAbstractButton>
#include <QAccessible>

namespace {

template <typename Control, typename Interface> QAccessibleInterface* Make(QObject* object) {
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
    return nullptr;
}

void InstallAccessibleFactory() {
    QAccessible::installFactory(&AccessibleFactory);
}
