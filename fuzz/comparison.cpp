// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two setup files in one input, split at the first NUL byte, compared as
// --compare does: for every gear of the first, the gear taken from the second
// is the one the plain search over all of them finds, and the CSV has one
// record per gear of the first.

#include "gearing/comparison.h"

#include "calc/nearest_gear.h"
#include "gearing/setup_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "%s (input of %zu bytes)\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    if (split == std::string_view::npos) {
        return 0;
    }
    const auto first = gearing::ReadSetup(bytes.substr(0, split));
    const auto second = gearing::ReadSetup(bytes.substr(split + 1));
    if (!first || !second) {
        return 0;
    }
    const auto a = gearing::ComputeGearTable(*first);
    const auto b = gearing::ComputeGearTable(*second);
    if (!a || !b) {
        Fail("an accepted setup has no table", size);
    }
    const std::vector<std::size_t> gears = gearing::GearsInCsvOrder(*a);
    const std::vector<std::size_t> candidates = gearing::GearsInCsvOrder(*b);
    std::vector<calc::Fraction> developments;
    for (std::size_t candidate : candidates) {
        developments.push_back(b->cells[candidate].exactDevelopment);
    }
    const std::vector<gearing::GearMatch> matches = gearing::CompareGears(*a, *b);
    if (matches.size() != gears.size()) {
        Fail("not one match per gear of the first setup", size);
    }
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const std::size_t plain =
            calc::NearestDevelopment(a->cells[gears[i]].exactDevelopment, developments);
        if (matches[i].gear != gears[i] || matches[i].nearest != candidates[plain]) {
            Fail("a match is not the nearest gear the plain search finds", size);
        }
    }
    const std::string csv = gearing::ComparisonCsvText(*a, *b);
    std::size_t records = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos;
         at = csv.find("\r\n", at + 2)) {
        ++records;
    }
    if (records != 1 + gears.size()) {
        Fail("the comparison's CSV does not have one record per gear", size);
    }
    return 0;
}
