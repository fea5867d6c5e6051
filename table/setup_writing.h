// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "gearing/setup.h"

#include <QString>
#include <string>

namespace table {

// Writes a sound setup as a setup file, named by the system's bytes, whole;
// on any failure the old file stays as it was, and the one line that says
// why is returned. An unsound setup is refused before the file is touched.
calc::Result<void, QString> WriteSetupFile(const std::string& path, const gearing::Setup& setup);

} // namespace table
