// Any bytes typed as a tyre marking: either a size within the accepted ranges
// whose width-bead seat marking reads back as the same size, or one French
// message, valid UTF-8 and short whatever the input.

#include "calc/tyre_marking.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s (marking of %zu bytes)\n", what, text.size());
    std::abort();
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const calc::TyreMarking parsed = calc::ParseTyreMarking(text);
    if (parsed.size.has_value() == !parsed.error.empty()) {
        Fail("a marking gave both a size and a message, or neither", text);
    }
    if (parsed.size) {
        const calc::TyreSize size = *parsed.size;
        if (size.widthMm < 10 || size.widthMm > 150 || size.beadSeatMm < 100 ||
            size.beadSeatMm > 999) {
            Fail("an accepted size lies outside the ranges", text);
        }
        if (calc::ParseTyreMarking(calc::IsoMarking(size)).size != size) {
            Fail("the width-bead seat marking of a size reads as another size", text);
        }
        return 0;
    }
    if (!IsValidUtf8(parsed.error)) {
        Fail("the message is not valid UTF-8", text);
    }
    // The marking is shown at most 40 characters long beside the list of forms.
    if (parsed.error.size() > calc::kTyreMarkingForms.size() + 400) {
        Fail("the message grows with the input", text);
    }
    return 0;
}
