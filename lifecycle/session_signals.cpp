// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/session_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end of the pair; the message loop watches the other end.
int signalWriteEnd = -1;

// Only what is safe in a signal handler: one write, errno kept.
void OnSessionSignal(int /*signal*/) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalWriteEnd, &byte, 1);
    errno = saved;
}

} // namespace

void OnSessionSignals(std::function<void()> handler) {
    int ends[2];
    if (signalWriteEnd >= 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    signalWriteEnd = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [readEnd = ends[0], handler = std::move(handler)] {
                         char bytes[16];
                         while (read(readEnd, bytes, sizeof bytes) > 0) {
                         }
                         handler();
                     });

    struct sigaction action = {};
    action.sa_handler = &OnSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

void EndLoopOnSessionSignals() {
    // Every loop ends, an error box's included; exec() then returns 0.
    OnSessionSignals([] { QCoreApplication::exit(0); });
}
