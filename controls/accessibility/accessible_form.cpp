// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessibility/accessible_form.h"

#include "controls/form.h"

AccessibleForm::AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
