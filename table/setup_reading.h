// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "gearing/setup.h"

#include <QString>
#include <optional>
#include <string>

namespace table {

// A setup file named by the system's bytes, read by the core's one reader
// (the same as the web page's), or the one line that says why it gives none.
calc::Result<gearing::Setup, QString> ReadSetupFile(const std::string& path);

// The first fault of a setup the fields describe, worded by the table program,
// or nothing when it is sound.
struct WordedFault {
    gearing::Field field;
    QString reason;
};
std::optional<WordedFault> FindWordedFault(const gearing::Setup& setup);

} // namespace table
