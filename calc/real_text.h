#pragma once

#include <string>

namespace calc {

// Fixed-point text of the exact binary value: rounded to `decimals` digits,
// an exact half away from zero, "." as separator whatever the locale, blanks
// on the left up to `minWidth`. Throws EInvalidOp for NaN and infinities.
std::string RealToText(long double value, int minWidth, int decimals);

} // namespace calc
