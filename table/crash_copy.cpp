// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/crash_copy.h"

#include "table/recovery_files.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace table {
namespace {

// The paths as the system's bytes, and the copy, all ready before any crash.
QByteArray finalPath;
QByteArray partPath;
bool folderMade = false;
std::atomic<const std::string*> copy{nullptr};
// The copy before the current one lives on one change more, so that a handler
// that loaded it just before the swap never reads freed memory.
std::unique_ptr<const std::string> current;
std::unique_ptr<const std::string> previous;

// Room for the handler when the crash is the stack's own overflow.
alignas(16) char alternateStack[64 * 1024];

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void OnCrash(int signal) {
    const std::string* bytes = copy.load();
    if (bytes != nullptr) {
        const int fd = open(partPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const bool written = WriteAll(fd, bytes->data(), bytes->size()) && fsync(fd) == 0;
            const bool closed = close(fd) == 0;
            if (written && closed) {
                rename(partPath.constData(), finalPath.constData());
            } else {
                unlink(partPath.constData());
            }
        }
    }
    // The handler was reset on entry: the signal now does its default deed.
    raise(signal);
}

} // namespace

void ArmCrashCopy(const QString& path) {
    finalPath = QFile::encodeName(path);
    partPath = finalPath + ".part";

    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = &OnCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        sigaction(signal, &action, nullptr);
    }
}

void SetCrashCopy(std::string bytes) {
    if (!bytes.empty() && !folderMade) {
        folderMade = MakeRecoveryFolder();
    }
    auto next = bytes.empty() ? nullptr : std::make_unique<const std::string>(std::move(bytes));
    copy.store(next.get());
    previous = std::move(current);
    current = std::move(next);
}

} // namespace table
