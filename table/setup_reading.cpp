// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/setup_reading.h"

#include "fileio/read_whole_file.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

namespace table {

// Puts the core's faults into words for the user: a setup in memory is checked and its faulty
// field kept beside the reason, while a file is first read as bytes, then parsed, and the first
// step to fail gives the line.
std::optional<WordedFault> FindWordedFault(const gearing::Setup& setup) {
    const auto sound = gearing::FindSetupFault(setup);
    if (sound) {
        return std::nullopt;
    }
    return WordedFault{sound.error().field, FaultText::Setup(sound.error())};
}

calc::Result<gearing::Setup, QString> ReadSetupFile(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, gearing::kMaxSetupFileBytes);
    if (!bytes) {
        return calc::Failure{FileFaultText::Of(FileAction::Read, path, bytes.error())};
    }
    auto read = gearing::ReadSetup(*bytes);
    if (!read) {
        return calc::Failure{FileFaultText::InFile(path, FaultText::SetupFile(read.error()))};
    }
    // read is local, so its setup is moved out instead of copied.
    return std::move(*read);
}

} // namespace table
