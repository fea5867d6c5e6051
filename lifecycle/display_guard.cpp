// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/display_guard.h"

#include "lifecycle/display_check.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

// Stands in for Qt's message handler while the application object is built. The constructor
// prepares the failure line and installs the handler; from then on ordinary messages collect in a
// list, while a fatal one writes the line and ends the process, dropping what was collected.
// Release() puts the former handler back, then replays the list. The state is global because a Qt
// message handler is a plain function that is given no object.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Guards held, since Qt messages can come from several threads.
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
// Prepared in advance: the fatal path only writes it.
QByteArray failureLine;

// A value from the environment, safe on one line: control bytes escaped.
QString Shown(const char* name) {
    QString shown;
    for (const QChar c : qEnvironmentVariable(name)) {
        // A tab, for instance, is shown as \x09.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f ||
            (c.unicode() >= 0x80 && c.unicode() < 0xa0)) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

QString FailureLine(const char* programPath) {
    if (const QString missing = MissingDisplayMessage(programPath); !missing.isEmpty()) {
        return missing;
    }
    QStringList tried;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            tried += QStringLiteral("%1=%2").arg(QLatin1String(name), Shown(name));
        }
    }
    const QString program = programPath != nullptr
                                ? QFileInfo(QString::fromLocal8Bit(programPath)).fileName()
                                : QStringLiteral("developpements");
    // Both values go in with one call, so a %2 inside the program's name is not taken for a place
    // to fill.
    return QStringLiteral("%1 : impossible d'ouvrir l'affichage graphique (%2) ; la fenêtre ne "
                          "peut pas s'ouvrir.")
        .arg(program, tried.join(QStringLiteral(", ")));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // While the application object is built, Qt's only fatal message is
        // that no platform could be opened.
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, failureLine.constData(), static_cast<size_t>(failureLine.size()));
        _exit(1);
    }
    const std::lock_guard lock(heldLock);
    // The category is copied because the context's pointer need not outlive this call.
    held.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* programPath) {
    // The line comes first: the handler may need it as soon as it is installed.
    failureLine = FailureLine(programPath).toUtf8() + '\n';
    previousHandler = qInstallMessageHandler(&HoldMessage);
}

DisplayGuard::~DisplayGuard() {
    Release();
}

void DisplayGuard::Release() {
    if (!held_) {
        return;
    }
    held_ = false;
    // This must precede the replay, or qt_message_output would hand each message back to
    // HoldMessage.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        // The list is swapped out under the lock and replayed after it, so no other handler runs
        // with the lock held.
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
