// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// Base of every error the calculation raises; carries the message shown to the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not convert to an integer, whatever the reason.
class EVariantError : public Exception {
public:
    EVariantError();
};

// A real value too large for the six-byte real.
class EOverflow : public Exception {
public:
    EOverflow();
};

// A real value that is not a number or is infinite.
class EInvalidOp : public Exception {
public:
    EInvalidOp();
};

inline constexpr const char* kVariantErrorMessage = "Conversion de type variant incorrecte";

} // namespace calc
