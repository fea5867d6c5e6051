// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result.h"
#include "gearing/setup.h"
#include "gearing/setup_file.h"

#include <string>
#include <string_view>

namespace table {

// A recovery file: a setup with unsaved changes and the file it came from,
// which a restore saves back to. Its text is two lines, then the setup file's:
//   developpements-table unsaved
//   file /home/rider/route%20bis.json
// The second names the file by the system's bytes, which need not be text:
// those other than ASCII letters, digits and «-._~/» are written %XX, so that
// any name stays on its line. A new document has no such line; a file without
// the first is a setup file alone, as the program kept them before.
struct UnsavedCopy {
    gearing::Setup setup;
    std::string file; // empty for a new document
    bool operator==(const UnsavedCopy&) const = default;
};

std::string WriteUnsavedCopy(const UnsavedCopy& copy);

// Why a recovery file gives no setup.
struct UnsavedCopyFault {
    enum class Kind {
        FileLine, // the line after the first names no file
        Setup,    // the setup is refused for `setup`, its line counted from the file's first
    };
    Kind kind = Kind::Setup;
    gearing::SetupFileFault setup;
    bool operator==(const UnsavedCopyFault&) const = default;
};

calc::Result<UnsavedCopy, UnsavedCopyFault> ReadUnsavedCopy(std::string_view bytes);

} // namespace table
