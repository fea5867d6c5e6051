// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// A control that can hold the keyboard focus. Its form tells it when the focus
// enters or leaves it for another control of the same window; a window merely
// losing or regaining activation neither enters nor leaves it.
class TWinControl {
public:
    virtual ~TWinControl() = default;

protected:
    friend class TForm;
    virtual void DoEnter(Qt::FocusReason reason) { static_cast<void>(reason); }
    virtual void DoExit() {}
};
