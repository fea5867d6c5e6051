// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_support.h"

#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

// Closes modal message boxes by polling every 5 ms, and opens, closes and types into the main
// window for the tests. The timer also fires inside a box's own event loop, so a box is closed
// while the call that opened it still waits. What was seen piles up until Take hands it over.
BoxWatcher::BoxWatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::Poll);
    timer_.start();
}

QList<BoxWatcher::Box> BoxWatcher::Take() {
    QList<Box> boxes;
    boxes.swap(boxes_);
    return boxes;
}

void BoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    // Copied before the click, which ends the box and may let its owner destroy it.
    boxes_.append({box->windowTitle(), box->text()});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
        ok->click();
    } else {
        box->reject();
    }
}

char* toString(const BoxWatcher::Box& box) {
    return QTest::toString(QStringLiteral("[%1] %2").arg(box.title, box.text));
}

bool OpenMainWindow() {
    Application->CreateForm(Form1);
    Application->ShowMainForm();
    return QTest::qWaitForWindowExposed(Form1);
}

void CloseMainWindow(BoxWatcher& boxes) {
    const auto unexpected = boxes.Take();
    delete Form1;
    // QVERIFY2 returns on failure, so the window is deleted first.
    QVERIFY2(unexpected.isEmpty(),
             unexpected.isEmpty() ? "" : qPrintable("unexpected box: " + unexpected.front().text));
}

QWidget* Focused() {
    return QApplication::focusWidget();
}

void Tab(int times) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
    }
}

void BackTab() {
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
}

void Type(const QString& text) {
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text in place.
    if (text.isEmpty()) {
        QTest::keyClick(Focused(), Qt::Key_Delete);
    } else {
        QTest::keyClicks(Focused(), text);
    }
}
