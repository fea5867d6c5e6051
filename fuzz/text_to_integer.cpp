// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes typed into an edit box, read in the French and the English number
// format: either an integer that survives being written back and read again,
// or the one conversion error with its one message.

#include "calc/exceptions.h"
#include "calc/integer_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (text of %zu bytes)\n", what, text.size());
    std::abort();
}

// An accepted text holds the value's digits in order, whatever blanks, sign
// or group separators stand around them; the sign is the text's own.
void CheckAccepted(std::string_view text, std::int32_t value, const calc::NumberFormat& format) {
    std::int64_t magnitude = 0;
    bool minus = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > (std::int64_t{1} << 31)) {
                Fail("accepted a text whose digits exceed 32 bits", text);
            }
        } else if (c == '-') {
            minus = true;
        }
    }
    const std::int64_t expected = minus ? -magnitude : magnitude;
    if (expected != value) {
        Fail("the value is not the number the text's digits make", text);
    }

    const std::string written = calc::IntegerToText(value);
    std::int32_t again = 0;
    try {
        again = calc::TextToInteger(written, format);
    } catch (...) {
        Fail("the text IntegerToText wrote does not read back", text);
    }
    if (again != value) {
        Fail("the written text reads back as another value", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& format : {calc::NumberFormat::French(), calc::NumberFormat::English()}) {
        std::int32_t value = 0;
        try {
            value = calc::TextToInteger(text, format);
        } catch (const calc::EVariantError& error) {
            if (std::strcmp(error.what(), calc::kVariantErrorMessage) != 0) {
                Fail("conversion error with another message", text);
            }
            continue;
        } catch (...) {
            Fail("something other than the conversion error was thrown", text);
        }
        CheckAccepted(text, value, format);
    }
    return 0;
}
