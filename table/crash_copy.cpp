// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/crash_copy.h"

#include "table/recovery_files.h"
#include "table/recovery_write.h"

#include <QFile>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace table {
namespace {

// The paths as the system's bytes, the line to say, and the copy, all ready
// before any crash.
QByteArray finalPath;
QByteArray partPath;
QByteArray failureText;
std::atomic<const std::string*> copy{nullptr};
// Unsaved changes that the recovery folder is not fit to keep.
std::atomic<bool> refused{false};
// The copy before the current one lives on one change more, so that a handler
// that loaded it just before the swap never reads freed memory.
std::unique_ptr<const std::string> current;
std::unique_ptr<const std::string> previous;

// Room for the handler when the crash is the stack's own overflow.
alignas(16) char alternateStack[64 * 1024];

void OnCrash(int signal) {
    const std::string* bytes = copy.load();
    const bool lost = refused.load() ||
                      (bytes != nullptr &&
                       WriteRecoveryFile(finalPath.constData(), partPath.constData(), *bytes) != 0);
    if (lost) {
        // Nothing more to do should standard error be closed.
        [[maybe_unused]] const ssize_t said = write(STDERR_FILENO, failureText.constData(),
                                                    static_cast<std::size_t>(failureText.size()));
    }
    // The handler was reset on entry: the signal now does its default deed.
    raise(signal);
}

} // namespace

void ArmCrashCopy(const QString& path, const QString& failureLine) {
    finalPath = QFile::encodeName(path);
    partPath = finalPath + ".part";
    failureText = failureLine.toUtf8() + '\n';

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
    const bool unfit = !bytes.empty() && !MakeRecoveryFolder();
    if (unfit) {
        bytes.clear();
    }
    auto next = bytes.empty() ? nullptr : std::make_unique<const std::string>(std::move(bytes));
    copy.store(next.get());
    previous = std::move(current);
    current = std::move(next);
    refused.store(unfit);
}

} // namespace table
