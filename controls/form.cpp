// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/form.h"

#include "controls/application.h"
#include "controls/guarded.h"
#include "controls/win_control.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>
#include <algorithm>

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->installEventFilter(this);
    setWidget(client_);
}

TForm::~TForm() {
    // The controls go first, while the form still answers their focus events
    // (by ignoring them): no handler runs on the way out.
    tracking_ = false;
    delete widget();
    if (Application != nullptr) {
        Application->FormDestroyed(this);
    }
}

TForm* TForm::Of(const QWidget* control) {
    return control != nullptr ? qobject_cast<TForm*>(control->window()) : nullptr;
}

void TForm::SetDesignedBounds(const QRect& outer) {
    designed_ = outer;
    ApplyDesignedBounds();
}

void TForm::ApplyDesignedBounds() {
    appliedMargins_ = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    appliedSize_ = designed_.marginsRemoved(appliedMargins_).size();
    resize(appliedSize_);
    move(designed_.topLeft()); // a window's position is that of its frame
}

// The designed bounds are those of the normal state. A window started in
// another state, or sized by the window manager on its way to the screen
// (a maximising rule), is left as it was given.
bool TForm::PlacedByOthers() const {
    return (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) !=
               0 ||
           size() != appliedSize_;
}

void TForm::SetTabOrder(const QList<QWidget*>& controls) {
    tabOrder_.clear();
    for (QWidget* control : controls) {
        tabOrder_.append(control);
    }
}

// The area the visible controls cover, up to the right and bottom edges of
// the right-most and lowest one: the scroll range.
void TForm::FitClientArea() {
    int right = 0;
    int bottom = 0;
    const auto controls = client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (control->isVisibleTo(client_)) {
            right = std::max(right, control->x() + control->width());
            bottom = std::max(bottom, control->y() + control->height());
        }
    }
    if (client_->size() != QSize(right, bottom)) {
        client_->resize(right, bottom);
    }
}

bool TForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!activated_) {
            activated_ = true;
            Guarded([this] {
                if (OnActivate) {
                    OnActivate(this);
                }
            });
        }
        break;
    case QEvent::Show:
        FitClientArea();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Enter:
    case QEvent::UpdateRequest:
        // The frame is known only once the window is shown, and under a
        // window manager only some time after that, without an event of its own.
        if (!placed_ && windowHandle() != nullptr &&
            windowHandle()->frameMargins() != appliedMargins_ && !PlacedByOthers()) {
            ApplyDesignedBounds();
            placed_ = !appliedMargins_.isNull();
        }
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        }
    } else {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            FitClientArea();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TForm::closeEvent(QCloseEvent* event) {
    QScrollArea::closeEvent(event);
    if (event->isAccepted() && Application != nullptr && Application->MainForm() == this) {
        QCoreApplication::quit();
    }
}

QWidget* TForm::TabStop(QWidget* control) const {
    const auto takesTab = [this](const QWidget* widget) {
        return widget->isEnabled() && widget->isVisibleTo(this) &&
               (widget->focusPolicy() & Qt::TabFocus) != 0;
    };
    if (control == nullptr || !control->isEnabled() || !control->isVisibleTo(this)) {
        return nullptr;
    }
    if (takesTab(control)) {
        return control;
    }
    const auto children = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto stop = std::find_if(children.begin(), children.end(), takesTab);
    return stop != children.end() ? *stop : nullptr;
}

// Tab and Shift+Tab follow the stored Tab order, wrapping round, from the
// control that holds the focus (or contains it: a preset button).
bool TForm::focusNextPrevChild(bool next) {
    const auto count = tabOrder_.size();
    if (count == 0) {
        return QScrollArea::focusNextPrevChild(next);
    }
    const QWidget* focused = QApplication::focusWidget();
    qsizetype from = next ? -1 : count;
    for (qsizetype i = 0; i < count; ++i) {
        const QWidget* control = tabOrder_[i];
        if (control != nullptr && focused != nullptr &&
            (control == focused || control->isAncestorOf(focused))) {
            from = i;
            break;
        }
    }
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype i = ((from + (next ? step : -step)) % count + count) % count;
        if (QWidget* stop = TabStop(tabOrder_[i])) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            ensureWidgetVisible(stop, 0, 0);
            return true;
        }
    }
    return false;
}

// Qt sends focus events both for moves between controls and for the window
// losing or regaining activation (an error box opening or closing, another
// application taking over, teardown). Only a change of the control that holds
// the focus enters or leaves anything.
void TForm::ControlFocusIn(QWidget* control, Qt::FocusReason reason) {
    if (!tracking_ || control == active_) {
        return;
    }
    // The previous control lost the focus while the window was inactive.
    if (QWidget* left = std::exchange(active_, control)) {
        Exit(left);
    }
    Enter(control, reason);
}

void TForm::ControlFocusOut(QWidget* control, Qt::FocusReason reason) {
    if (!tracking_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        control != active_) {
        return;
    }
    active_ = nullptr;
    Exit(control);
}

void TForm::Enter(QWidget* control, Qt::FocusReason reason) {
    if (auto* target = dynamic_cast<TWinControl*>(control)) {
        target->DoEnter(reason);
    }
}

void TForm::Exit(QWidget* control) {
    if (auto* target = dynamic_cast<TWinControl*>(control)) {
        target->DoExit();
    }
}
