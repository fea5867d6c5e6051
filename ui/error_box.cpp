/*
 * Turns a UTF-8 error message into display text and shows it in a box that blocks until it is
 * closed.
 */
#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

QString ErrorBoxText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // A last byte above '.' gains a full stop: "abc" becomes "abc.", while "abc." and "abc!" stay.
    // The unsigned cast keeps a final accented letter's byte above '.' too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text += u'.';
    }
    return text;
}

void ShowErrorBox(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
