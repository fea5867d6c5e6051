// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/notify_event.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScrollArea>

// A top-level window whose controls sit in its client area: placed by its
// designed outer bounds, scrolling its contents when the client area is
// smaller than the area the controls cover, with its own Tab order, an
// activation event run once, and the entry and exit of its focused control.
class TForm : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // The parent of every control; its coordinates are the client area's.
    QWidget* ClientArea() const { return client_; }

    // The outer bounds, frame and caption included. Applied again when the
    // frame first becomes known (a window manager adds it after the window is
    // shown), so the window opens exactly there, unless it is shown in another
    // state than the normal one or the window manager has sized it meanwhile.
    void SetDesignedBounds(const QRect& outer);

    // The windowed controls in Tab order. A control's Tab stop is the control
    // itself, or for a container such as a radio group the child that takes
    // Tab focus; a control without one is passed over.
    void SetTabOrder(const QList<QWidget*>& controls);

    // The control that was entered last and not left since.
    QWidget* ActiveControl() const { return active_; }

    // Runs at the window's first activation, before the focus reaches a control.
    TNotifyEvent OnActivate;

    // Reported by the controls from their focus events.
    void ControlFocusIn(QWidget* control, Qt::FocusReason reason);
    void ControlFocusOut(QWidget* control, Qt::FocusReason reason);

    // The form a control belongs to, or null.
    static TForm* Of(const QWidget* control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyDesignedBounds();
    bool PlacedByOthers() const;
    void FitClientArea();
    QWidget* TabStop(QWidget* control) const;
    void Enter(QWidget* control, Qt::FocusReason reason);
    void Exit(QWidget* control);

    QWidget* client_;
    QRect designed_;
    QMargins appliedMargins_;
    QSize appliedSize_;
    bool placed_ = false;
    QList<QPointer<QWidget>> tabOrder_;
    QPointer<QWidget> active_;
    bool activated_ = false;
    bool tracking_ = true;
};
