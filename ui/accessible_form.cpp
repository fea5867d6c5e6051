#include "ui/accessible_form.h"

#include "ui/form.h"

AccessibleForm::AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

// Qt asks for each class up the chain: TForm1 comes here as a TForm.
QAccessibleInterface* AccessibleForm::Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm")) {
        if (auto* form = qobject_cast<TForm*>(object)) {
            return new AccessibleForm(form);
        }
    }
    return nullptr;
}
