#pragma once

#include <cstdint>
#include <string>

namespace calc {

// A result as the calculator shows it: the exact quotient rounded once to 64
// significant bits, then to the six-byte real, then to two decimals, a half
// away from zero («10.40»). The divisor is positive.
std::string StoredQuotientText(std::int64_t dividend, std::int64_t divisor);

} // namespace calc
