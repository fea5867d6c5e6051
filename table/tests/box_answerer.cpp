// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tests/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>

// A 5 ms timer looks for an active modal message box, which works even while a test is blocked in
// the box's exec(), as that nested event loop still delivers timeouts. Each poll answers at most
// one box; Take and TakeButtons hand over what was recorded and empty it.
BoxAnswerer::BoxAnswerer() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    timer_.start();
}

QStringList BoxAnswerer::Take() {
    QStringList texts;
    texts.swap(texts_);
    return texts;
}

QStringList BoxAnswerer::TakeButtons() {
    QStringList texts;
    texts.swap(buttons_);
    return texts;
}

void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    texts_.append(box->text());
    allPlain_ = allPlain_ && box->textFormat() == Qt::PlainText;
    buttons_.clear();
    for (const QAbstractButton* button : box->buttons()) {
        buttons_.append(button->text().remove(u'&'));
    }
    // A queued answer is used up even when the box lacks that button and is rejected instead.
    const QMessageBox::StandardButton wanted =
        answers_.isEmpty() ? QMessageBox::Ok : answers_.takeFirst();
    if (QAbstractButton* button = box->button(wanted)) {
        button->click();
    } else {
        box->reject();
    }
}
