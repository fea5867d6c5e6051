// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/unsaved_copy.h"

#include <optional>

namespace table {
namespace {

// Turns a setup and its file's name into one text and back. The writer escapes the name byte by
// byte and appends the setup file's text; the reader strips the lines it recognises, undoes the
// escapes and leaves the rest to the setup reader. Both sides share KeptAsIs, so what one writes
// bare the other accepts bare.
constexpr std::string_view kFirstLine = "developpements-table unsaved\n";
constexpr std::string_view kFileTag = "file ";
constexpr std::string_view kDigits = "0123456789ABCDEF";

// «%» is not among these, so a name that holds one is written %25 and cannot be mistaken for an
// escape.
bool KeptAsIs(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') ||
           std::string_view("-._~/").find(byte) != std::string_view::npos;
}

// Small letters are accepted too, though the writer gives capitals.
std::optional<unsigned> DigitValue(char digit) {
    if (digit >= 'a' && digit <= 'f') {
        digit = static_cast<char>(digit - 'a' + 'A');
    }
    const std::size_t at = kDigits.find(digit);
    return at == std::string_view::npos ? std::nullopt : std::optional(static_cast<unsigned>(at));
}

std::optional<std::string> Decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!KeptAsIs(text[i])) {
                return std::nullopt;
            }
            bytes += text[i];
            continue;
        }
        // Both digits must be there before either is read: «%4» at the end is refused, while «%20»
        // gives 2 × 16 + 0 = 32, a space.
        const auto high = i + 2 < text.size() ? DigitValue(text[i + 1]) : std::nullopt;
        const auto low = high ? DigitValue(text[i + 2]) : std::nullopt;
        // No name holds a zero byte.
        if (!low || *high + *low == 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return bytes;
}

} // namespace

std::string WriteUnsavedCopy(const UnsavedCopy& copy) {
    std::string text(kFirstLine);
    if (!copy.file.empty()) {
        text += kFileTag;
        for (const char byte : copy.file) {
            if (KeptAsIs(byte)) {
                text += byte;
            } else {
                // A plain char may be negative and would index outside the digits. Byte 0xC3 is
                // 195 here: 195 / 16 = 12 and 195 % 16 = 3, so %C3.
                const auto value = static_cast<unsigned char>(byte);
                text += '%';
                text += kDigits[value / 16];
                text += kDigits[value % 16];
            }
        }
        text += '\n';
    }
    return text + gearing::WriteSetup(copy.setup);
}

calc::Result<UnsavedCopy, UnsavedCopyFault> ReadUnsavedCopy(std::string_view bytes) {
    UnsavedCopy copy;
    std::size_t linesBefore = 0;
    if (bytes.starts_with(kFirstLine)) {
        bytes.remove_prefix(kFirstLine.size());
        linesBefore = 1;
        if (bytes.starts_with(kFileTag)) {
            const std::size_t end = bytes.find('\n');
            const auto file = Decoded(bytes.substr(kFileTag.size(), end - kFileTag.size()));
            // A missing line end must be refused before the prefix is removed, as npos + 1 wraps
            // to 0.
            if (end == std::string_view::npos || !file || file->empty()) {
                return calc::Failure{UnsavedCopyFault{UnsavedCopyFault::Kind::FileLine, {}}};
            }
            copy.file = *file;
            bytes.remove_prefix(end + 1);
            linesBefore = 2;
        }
    }
    auto setup = gearing::ReadSetup(bytes);
    if (!setup) {
        gearing::SetupFileFault fault = setup.error();
        if (fault.line != 0) {
            fault.line += linesBefore;
        }
        return calc::Failure{UnsavedCopyFault{UnsavedCopyFault::Kind::Setup, fault}};
    }
    copy.setup = std::move(*setup);
    return copy;
}

} // namespace table
