// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches for modal message boxes and answers each one as soon as it is open,
// keeping its text, so that a test never hangs on a box: it checks the boxes
// it expected and fails on any other. A box is answered with the next of the
// buttons queued by Answer, or else with Ok, or closed when it has no Ok.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();

    // The button that the next box gets.
    void Answer(QMessageBox::StandardButton button) { answers_.append(button); }

    // The texts of the boxes seen since the last call, oldest first.
    QStringList Take();

    // The buttons' texts of the last box answered.
    QStringList TakeButtons();

    // Whether every box seen so far showed its text as plain text, never as markup.
    bool AllPlainText() const { return allPlain_; }

private:
    void Poll();

    QTimer timer_;
    QList<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    QStringList buttons_;
    bool allPlain_ = true;
};
