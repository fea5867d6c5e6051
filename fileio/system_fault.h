// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileio/file_fault.h"

namespace fileio {

// The fault an errno stands for, or `otherwise` when it names nothing more
// precise than a failed read or write.
FileFault FaultOfErrno(int error, FileFaultKind otherwise);

} // namespace fileio
