// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace table {

// On a crash that can be caught (SIGSEGV, SIGABRT, SIGBUS, SIGFPE), writes the
// bytes last given to SetCrashCopy to `path` (in the recovery folder), then lets the signal do what
// it would have done. The handler makes only async-signal-safe calls on what was prepared in
// advance, through WriteRecoveryFile, so that the file is whole or absent; when it cannot
// be written, or the folder was refused, `failureLine` goes to standard error. Call once.
void ArmCrashCopy(const QString& path, const QString& failureLine);

// The bytes to keep should the program crash now; empty when there is nothing
// to keep. Called from the main thread at each change, which checks the
// recovery folder again: a folder that is not fit keeps nothing.
void SetCrashCopy(std::string bytes);

} // namespace table
