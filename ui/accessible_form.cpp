/*
 * Gives a form the window role in the accessibility tree.
 */
#include "ui/accessible_form.h"

#include "ui/form.h"

AccessibleForm::AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
