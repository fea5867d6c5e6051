// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes typed as a tyre marking: either a size within the accepted ranges
// whose width-bead seat marking reads back as the same size, or a reason that
// carries the marking only when it is valid UTF-8, and whose printable form
// is valid UTF-8, one line and short whatever the input.

#include "calc/tyre_marking.h"

#include "calc/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (marking of %zu bytes)\n", what, text.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = calc::ParseTyreMarking(text);
    if (parsed) {
        const calc::TyreSize size = *parsed;
        if (size.widthMm < 10 || size.widthMm > 150 || size.beadSeatMm < 100 ||
            size.beadSeatMm > 999) {
            Fail("an accepted size lies outside the ranges", text);
        }
        const auto again = calc::ParseTyreMarking(calc::IsoMarking(size));
        if (!again || !(*again == size)) {
            Fail("the width-bead seat marking of a size reads as another size", text);
        }
        return 0;
    }
    const calc::TyreFault& fault = parsed.error();
    const bool valid = static_cast<bool>(calc::CheckUtf8(text));
    if (valid == (fault.kind == calc::TyreFaultKind::InvalidText)) {
        Fail("invalid UTF-8 is not its own reason, or valid text is taken for it", text);
    }
    if (fault.kind == calc::TyreFaultKind::InvalidText &&
        (fault.invalidAt >= size || !calc::CheckUtf8(text.substr(0, fault.invalidAt)) ||
         calc::DecodeCodePoint(text, fault.invalidAt).has_value())) {
        Fail("the first invalid byte is misplaced", text);
    }
    if (fault.kind != calc::TyreFaultKind::InvalidText && fault.marking != text) {
        Fail("the reason does not carry the marking as given", text);
    }
    // What a message shows of it: valid UTF-8, one line, at most 40 characters and «…».
    const std::string shown = calc::PrintableText(text, 40);
    if (!calc::CheckUtf8(shown) || shown.find_first_of("\r\n") != std::string::npos ||
        shown.size() > 40 * 6 + 3) {
        Fail("the printable marking is not one short line of UTF-8", text);
    }
    return 0;
}
