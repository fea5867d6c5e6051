// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup_file.h"
#include "web/wasm/json_writer.h"

namespace web {

// A refused setup or file as the page's script words it: every reason and
// parameter the core gives, the kinds by name.
void WriteSetupFault(JsonWriter& json, const gearing::SetupFault& fault);
void WriteSetupFileFault(JsonWriter& json, const gearing::SetupFileFault& fault);

} // namespace web
