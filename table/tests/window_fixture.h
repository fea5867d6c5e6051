// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/table_window.h"
#include "table/tests/box_answerer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The window as its tests take it, on the offscreen platform: a new window
// over cleared settings for every test, each message box answered and kept,
// and the file dialogs replaced by an answer the test sets in `chosen_`, with
// what each was asked for kept in `asked_` and the last one's suggestion in
// `suggested_`. A test class derives from it
// after QObject, opens the window in init() and closes it in cleanup().
class WindowFixture {
protected:
    // Settings in Qt's test folder under a home of this process's own, so
    // that no other test or benchmark running beside it reads or clears
    // them, and never the user's. For initTestCase().
    static void UseOwnSettings();

    // Shows a new window; false when it never came on screen.
    bool OpenWindow();
    // Closes the window without the unsaved-changes prompt, and gives the
    // texts of the boxes that no test took.
    QStringList CloseWindow();

    std::unique_ptr<table::TableWindow> window_;
    std::unique_ptr<BoxAnswerer> boxes_;
    QString chosen_; // what the file dialogs answer
    QList<table::TableWindow::FileRequest> asked_;
    QString suggested_;
};
