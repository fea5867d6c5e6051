// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tests/window_fixture.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Gives each test a window over emptied settings and takes it down again. UseOwnSettings has to
// run before the first OpenWindow, whose clear() acts on whatever settings are then in force.
void WindowFixture::UseOwnSettings() {
    // Static, so that the folder lasts beyond this call, for as long as tests use it.
    static const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

bool WindowFixture::OpenWindow() {
    QSettings().clear();
    boxes_ = std::make_unique<BoxAnswerer>();
    window_ = std::make_unique<table::TableWindow>();
    chosen_.clear();
    asked_.clear();
    suggested_.clear();
    window_->SetFileChooser(
        [this](table::TableWindow::FileRequest request, const QString& suggestion) {
            asked_.append(request);
            suggested_ = suggestion;
            return chosen_;
        });
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get());
}

QStringList WindowFixture::CloseWindow() {
    window_->setWindowModified(false); // no prompt on the way out
    // The window goes first, so that a box shown while it closes is still collected.
    window_.reset();
    return boxes_->Take();
}
