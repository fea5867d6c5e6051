// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any 80-bit pattern, stored into a six-byte real and written as text.
//
// Input: ten bytes of an extended value, lowest first: the 64-bit significand,
// then the 15-bit exponent and the sign (NaNs, infinities, denormals,
// pseudo-denormals and unnormals all arise), then optionally the number of
// decimals and the minimum width for RealToText.
//
// The expected results are worked out here from the raw bits and from glibc's
// exact printf of the same value as an x87 long double, not from the functions
// under test: this oracle ties the fuzzer to x86 build machines, which is where
// the fuzz preset runs.

#include "calc/six_byte_real.h"

#include "calc/exceptions.h"
#include "calc/extended.h"
#include "calc/real_text.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

struct Pattern {
    std::uint64_t significand; // with the explicit integer bit 63
    int biasedExponent;        // 15 bits
    bool negative;
};

enum class Kind { Zero, Finite, NotANumber };

// Exponent 0x7FFF is an infinity or a NaN whatever the significand (pseudo
// forms included); a non-zero exponent without the integer bit is an unnormal,
// which the x87 refuses as an invalid operand just like a NaN.
Kind Classify(const Pattern& p) {
    if (p.biasedExponent == 0x7FFF) {
        return Kind::NotANumber;
    }
    if (p.biasedExponent != 0 && (p.significand >> 63) == 0) {
        return Kind::NotANumber;
    }
    if (p.significand == 0) {
        return Kind::Zero;
    }
    return Kind::Finite;
}

static_assert(LDBL_MANT_DIG == 64, "the printf oracle needs the x87 extended long double");

// The same finite value as a long double, for the oracle only; exact, since
// the significand has 64 bits and the exponent is within range.
long double Oracle(const calc::Extended& value) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(value.Significand()), value.Exponent());
    return value.Negative() ? -magnitude : magnitude;
}

[[noreturn]] void Fail(const char* what, const calc::Extended& value) {
    std::fprintf(stderr, "%s: sign %d, biased exponent 0x%04X, significand 0x%016llX\n", what,
                 value.Negative() ? 1 : 0, static_cast<unsigned>(value.BiasedExponent()),
                 static_cast<unsigned long long>(value.Significand()));
    std::abort();
}

// What storing must give, from the bits: the significand rounded to 40 bits,
// a half away from zero; zero below 2^-128, overflow from 2^127 up.
enum class Stored { Value, Zero, Overflow };

Stored ExpectedStore(const Pattern& p, calc::Extended& expected) {
    if (p.biasedExponent == 0) {
        return Stored::Zero; // denormals and pseudo-denormals lie below 2^-16381
    }
    std::uint64_t kept = p.significand >> 24;
    int exponent = p.biasedExponent - 16383; // of the leading bit
    if ((p.significand >> 23) & 1) {
        if (++kept == (std::uint64_t{1} << 40)) {
            kept >>= 1;
            ++exponent;
        }
    }
    if (exponent < -128) {
        return Stored::Zero;
    }
    if (exponent >= 127) {
        return Stored::Overflow;
    }
    expected = calc::Extended(p.negative, static_cast<std::uint16_t>(exponent + 16383), kept << 24);
    return Stored::Value;
}

void CheckStore(const Pattern& p, const calc::Extended& value) {
    const Kind kind = Classify(p);
    calc::Extended expected;
    const Stored outcome = kind == Kind::Finite ? ExpectedStore(p, expected) : Stored::Zero;
    try {
        const calc::Extended stored = calc::SixByteReal::FromExtended(value).ToExtended();
        if (kind == Kind::NotANumber) {
            Fail("a NaN, an infinity or an unnormal was stored", value);
        }
        if (outcome == Stored::Overflow) {
            Fail("no overflow error for a value of 2^127 or more", value);
        }
        if (outcome == Stored::Zero) {
            if (!stored.IsZero()) {
                Fail("a value below 2^-128 did not store zero", value);
            }
            return;
        }
        // Within 2^-40 relative; the difference is exact, both lie within a factor 2.
        if (std::fabs(Oracle(stored) - Oracle(value)) > std::ldexp(std::fabs(Oracle(value)), -40)) {
            Fail("the stored value is not within 2^-40 relative", value);
        }
        if (stored != expected) {
            Fail("the stored value is not the nearest 40-bit value, halves away", value);
        }
    } catch (const calc::EInvalidOp&) {
        if (kind != Kind::NotANumber) {
            Fail("invalid-operation error for a number", value);
        }
    } catch (const calc::EOverflow&) {
        if (outcome != Stored::Overflow || kind != Kind::Finite) {
            Fail("overflow error for a value below 2^127", value);
        }
    } catch (...) {
        Fail("unexpected exception from storing", value);
    }
}

std::string Printed(long double magnitude, int decimals, int roundingMode) {
    std::fesetround(roundingMode);
    const int length = std::snprintf(nullptr, 0, "%.*Lf", decimals, magnitude);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", decimals, magnitude);
    std::fesetround(FE_TONEAREST);
    text.pop_back();
    return text;
}

// glibc prints the exact binary value, rounded in the current rounding mode.
// A decimal half shows as the same text truncated and rounded up one digit
// further, ending in 5.
std::string ExpectedText(const calc::Extended& value, int minWidth, int decimals) {
    const long double magnitude = std::fabs(Oracle(value));
    const std::string truncated = Printed(magnitude, decimals + 1, FE_TOWARDZERO);
    const bool half =
        truncated.back() == '5' && truncated == Printed(magnitude, decimals + 1, FE_UPWARD);
    std::string text = (Oracle(value) < 0 ? "-" : "") +
                       Printed(magnitude, decimals, half ? FE_UPWARD : FE_TONEAREST);
    if (static_cast<int>(text.size()) < minWidth) {
        text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
    }
    return text;
}

void CheckText(Kind kind, const calc::Extended& value, int minWidth, int decimals) {
    const bool decimalsInRange = decimals >= 0 && decimals <= 30;
    try {
        const std::string text = calc::RealToText(value, minWidth, decimals);
        if (kind == Kind::NotANumber || !decimalsInRange) {
            Fail("RealToText wrote a text for a NaN or bad decimals", value);
        }
        const std::string expected = ExpectedText(value, minWidth, decimals);
        if (text != expected) {
            std::fprintf(stderr, "RealToText(%La, %d, %d) = \"%s\", expected \"%s\"\n",
                         Oracle(value), minWidth, decimals, text.c_str(), expected.c_str());
            std::abort();
        }
    } catch (const calc::EInvalidOp&) {
        if (kind != Kind::NotANumber) {
            Fail("RealToText raised invalid operation for a number", value);
        }
    } catch (const std::out_of_range&) {
        if (decimalsInRange) {
            Fail("RealToText refused decimals within 0..30", value);
        }
    } catch (...) {
        Fail("unexpected exception from RealToText", value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) {
        return 0;
    }
    // Byte by byte, the same on a machine of either byte order.
    Pattern pattern{};
    for (int i = 7; i >= 0; --i) {
        pattern.significand = pattern.significand << 8 | data[i];
    }
    const int signAndExponent = data[8] | data[9] << 8;
    pattern.biasedExponent = signAndExponent & 0x7FFF;
    pattern.negative = (signAndExponent & 0x8000) != 0;
    const calc::Extended value(pattern.negative, static_cast<std::uint16_t>(pattern.biasedExponent),
                               pattern.significand);

    // Decimals from -2 to 32, to reach both sides of the accepted 0..30.
    const int decimals = size > 10 ? data[10] % 35 - 2 : 2;
    const int minWidth = size > 11 ? static_cast<std::int8_t>(data[11]) : 3;

    CheckStore(pattern, value);
    const Kind kind = Classify(pattern);
    CheckText(kind, value, minWidth, decimals);

    // The program's own use: the stored value, three wide with two decimals.
    if (kind == Kind::Finite) {
        try {
            const calc::Extended stored = calc::SixByteReal::FromExtended(value).ToExtended();
            CheckText(Kind::Finite, stored, 3, 2);
        } catch (const calc::EOverflow&) {
        }
    }
    return 0;
}
