// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/json_tree.h"
#include "gearing/setup.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace gearing {

// Setup files are JSON (docs/table-file-format.md), version 1:
//   {"format": "developpements-table", "version": 1, "name": "Route",
//    "chainrings": [50, 34], "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
//    "wheel": {"tyre": "25-622"} | {"diameter": 672} | {"circumference": 2105},
//    "crankLength": 172.5, "cadence": 90, "cadenceBand": [80, 100]}
// and version 2, the same with any of the optional keys
//    "hub": {"preset": "rohloff-14"}
//         | {"name": "…", "ratios": ["0.279", "3/4", …], "minimumInputRatio": "1.9"},
//    "targetSpeed": 25.5,
//    "chainline": {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5,
//                  "cogPitch": 3.9, "maxAngle": 2.6}
// A setup without them is written as version 1, byte for byte as before.

inline constexpr std::size_t kMaxSetupFileBytes = 1024 * 1024;
inline constexpr std::string_view kSetupFileFormat = "developpements-table";
inline constexpr int kSetupFileVersion = 1;
inline constexpr int kLatestSetupFileVersion = 2;
// Every key a version-1 setup file may hold, in the order they are written.
inline constexpr std::array<std::string_view, 9> kSetupFileKeys{
    "format", "version",     "name",    "chainrings", "cassette",
    "wheel",  "crankLength", "cadence", "cadenceBand"};
// The keys version 2 adds, written after those.
inline constexpr std::array<std::string_view, 3> kSetupFileVersion2Keys{"hub", "targetSpeed",
                                                                        "chainline"};
// The members of «hub» and of «chainline».
inline constexpr std::array<std::string_view, 4> kHubKeys{"preset", "name", "ratios",
                                                          "minimumInputRatio"};
inline constexpr std::array<std::string_view, 6> kChainlineKeys{
    "front", "rear", "chainstay", "ringSpacing", "cogPitch", "maxAngle"};

enum class SetupFileFaultKind {
    TooLarge,           // `bytes`, above kMaxSetupFileBytes: nothing was parsed
    Empty,              // nothing but blanks
    Syntax,             // no JSON: `syntax` at `line`, `column`
    NotAnObject,        // JSON, but not an object
    UnknownKey,         // `key` as the file gives it («hub.gears» inside an object); a
                        // version-2 key in a version-1 file too
    MissingKey,         // `key`
    WrongFormat,        // «format» is not kSetupFileFormat
    UnsupportedVersion, // «version» is `value`, or no number when it is empty
    NotANumber,         // `key` holds no number where a whole number belongs
    NotWhole,           // `key` holds `value`, not a whole number
    NotAList,           // `key` holds no list of whole numbers
    WheelForm,          // «wheel» is not one of its three forms
    TyreNotText,        // «wheel.tyre» is not a string
    CrankNotANumber,    // «crankLength» is not a number
    CrankNotTenths,     // «crankLength» is `value` mm, not a whole number of tenths
    BandForm,           // «cadenceBand» is not [minimum, maximum]
    NameNotText,        // «name» is not a string
    OutOfRange,         // `key` holds `value`, far outside the range of `field`
    Unsound,            // the setup read has the fault `setup`, in `key`
    HubForm,            // «hub» is neither {"preset": …} nor {"ratios": […], …}
    NotText,            // `key` holds no string where a text belongs
    RatiosNotAList,     // «hub.ratios» is not a list
    ChainlineForm,      // «chainline» is not an object
    TenthsNotANumber,   // `key` holds no number where a number in tenths belongs
    NotTenths,          // `key` holds `value`, with more than one decimal
};

// Why a file gives no setup. Texts are the file's own: a number as written
// («1e300», «9223372036854775808»), a key as it stands, valid UTF-8 but not
// yet made printable.
struct SetupFileFault {
    SetupFileFaultKind kind = SetupFileFaultKind::Empty;
    std::string key;
    std::string value;
    Field field = Field::Chainrings;
    SetupFault setup;
    std::size_t bytes = 0;
    JsonSyntax syntax = JsonSyntax::IllegalValue;
    std::size_t line = 0;   // from 1
    std::size_t column = 0; // from 1, in characters
    bool operator==(const SetupFileFault&) const = default;
};

// The member of a setup file that holds the field: «wheel.tyre», «chainline.rear».
std::string_view KeyOf(Field field);

// Reads a file's bytes whole, or refuses them: nothing of a refused file is kept.
calc::Result<Setup, SetupFileFault> ReadSetup(std::string_view bytes);

// The JSON text of a setup, UTF-8, indented, ending in a newline.
std::string WriteSetup(const Setup& setup);

} // namespace gearing
