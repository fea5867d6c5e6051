#include "controls/accessibility/accessible_form.h"

#include "controls/form.h"

AccessibleForm::AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
