// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

namespace table {

// `developpements-table --card OUT.pdf SETUP`: the pocket card of SETUP
// written to OUT as a PDF, whole, or OUT left as it was and one line on
// `err` in the user's language. Returns the exit status. Both paths are the
// system's bytes, as the command line gave them. Needs a QGuiApplication, for
// the fonts, which the offscreen platform gives without a display. An OUT
// that is SETUP itself, by another name or a link, is refused.
int RunCardCommand(const std::string& pdfPath, const std::string& setupPath, std::ostream& err);

} // namespace table
