#include "calc/stored_quotient.h"

#include "calc/extended.h"
#include "calc/real_text.h"
#include "calc/six_byte_real.h"

namespace calc {

std::string StoredQuotientText(std::int64_t dividend, std::int64_t divisor) {
    const Extended stored =
        SixByteReal::FromExtended(Extended::Quotient(dividend, divisor)).ToExtended();
    return RealToText(stored, 3, 2);
}

} // namespace calc
