// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TForm;

// What assistive tools are told of a form: a window named by its caption.
// Qt's interface for a scroll area would present it as a mere client area.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form);
};
