// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as a setup file: either one reason, or a sound setup that
// writes out and reads back the same, in the version its parts call for, and
// whose table (one row per cog × hub gear), CSV and comparison with itself
// are whole.

#include "gearing/comparison.h"
#include "gearing/csv_text.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "%s (file of %zu bytes)\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = gearing::ReadSetup(bytes);
    if (!read) {
        const gearing::SetupFileFault& fault = read.error();
        if (fault.kind == gearing::SetupFileFaultKind::Syntax &&
            (fault.line < 1 || fault.column < 1 ||
             fault.line >
                 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')))) {
            Fail("a syntax error lies outside the file", size);
        }
        return 0;
    }
    const gearing::Setup& setup = *read;
    if (!gearing::FindSetupFault(setup)) {
        Fail("an accepted setup has a fault", size);
    }
    const std::string written = gearing::WriteSetup(setup);
    const auto again = gearing::ReadSetup(written);
    if (!again || !(*again == setup)) {
        Fail("the written setup does not read back the same", size);
    }
    if ((written.find("\"version\": 2,") != std::string::npos) != setup.HasVersion2Parts()) {
        Fail("the written version does not follow the setup's parts", size);
    }
    const auto table = gearing::ComputeGearTable(setup);
    if (!table) {
        Fail("an accepted setup has no table", size);
    }
    const std::size_t hubGears = setup.hub ? table->hub->gears.size() : 1;
    if (table->cells.size() != table->chainrings.size() * table->cogs.size() ||
        table->cogs.size() != setup.cassette.size() * hubGears ||
        table->steps.size() != table->cogs.size()) {
        Fail("the table of an accepted setup is not whole", size);
    }
    for (const gearing::GearCell& cell : table->cells) {
        if (cell.cadenceAtTarget.empty() == setup.targetSpeedTenthsKmh.has_value() ||
            cell.chainAngle.empty() == setup.chainline.has_value()) {
            Fail("a gear lacks its cadence or chain angle, or has one it should not", size);
        }
    }
    // Each gear is its own nearest: every difference is nil.
    for (const gearing::GearMatch& match : gearing::CompareGears(*table, *table)) {
        if (match.differencePercent != "0.0" || !(table->cells[match.nearest].exactDevelopment ==
                                                  table->cells[match.gear].exactDevelopment)) {
            Fail("a gear compared with its own setup is not matched with an equal one", size);
        }
    }
    const std::string csv = gearing::CsvText(*table);
    std::size_t records = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos;
         at = csv.find("\r\n", at + 2)) {
        ++records;
    }
    if (records != 1 + table->cells.size()) {
        Fail("the CSV does not have one record per gear", size);
    }
    return 0;
}
