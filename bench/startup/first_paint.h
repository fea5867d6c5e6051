// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the event loop once the window has been painted for the first time.
// The quit is posted, so the rest of that paint and its flush to the screen
// still happen before the loop stops. Watching the whole application catches
// the first paint of whichever widget comes first: a top-level window whose
// children cover it entirely gets no paint event of its own.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(const QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* window_;
    bool painted_ = false;
};
