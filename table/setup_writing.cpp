// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/setup_writing.h"

#include "fileio/replace_file.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

namespace table {

// Saves a setup by checking it, turning it into bytes in memory and only then handing them to
// ReplaceFile, with a failed check or a failed replacement worded as one line for the user.
calc::Result<void, QString> WriteSetupFile(const std::string& path, const gearing::Setup& setup) {
    if (const auto sound = gearing::FindSetupFault(setup); !sound) {
        return calc::Failure{
            FileFaultText::Because(FileAction::Save, path, FaultText::Setup(sound.error()))};
    }
    const std::string bytes = gearing::WriteSetup(setup);
    if (const auto written = fileio::ReplaceFile(path, bytes); !written) {
        return calc::Failure{FileFaultText::Of(FileAction::Save, path, written.error())};
    }
    // An empty result means success.
    return {};
}

} // namespace table
