// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

QString ErrorBoxText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text += u'.';
    }
    return text;
}

void ShowErrorBox(const QString& text, const QString& title) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, active);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // The window that was active before is active again at once, whether or
    // not a window manager does it too.
    if (active != nullptr) {
        active->activateWindow();
        QApplication::setActiveWindow(active);
    }
}
