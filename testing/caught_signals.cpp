// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/caught_signals.h"

#include <QFile>

// Looks up each wanted signal in the SigCgt mask of /proc/PID/status, and gives false when the
// file can't be opened or the line is absent.
bool CatchesSignals(qint64 pid, std::initializer_list<int> wanted) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
            for (const int signal : wanted) {
                // Signal n is bit n - 1: 15 tests 1 << 14, which is 0x4000.
                if (!ok || (caught & (1ULL << (signal - 1))) == 0) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}
