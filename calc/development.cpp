#include "calc/development.h"

#include "calc/real_text.h"
#include "calc/six_byte_real.h"

namespace calc {
namespace {

// The quotient rounded once to 64 significant bits, then to the six-byte
// real, then to two decimals. The products are exact in 64 bits for every
// 16-bit input, and within the spinners' ranges they give the same texts as
// 32-bit ones.
std::string ResultNumber(std::int64_t dividend, std::int64_t divisor) {
    const Extended stored =
        SixByteReal::FromExtended(Extended::Quotient(dividend, divisor)).ToExtended();
    return RealToText(stored, 3, 2);
}

} // namespace

std::string DevelopmentText(std::int16_t chainring, std::int16_t circumference, std::int16_t cog) {
    const std::int64_t dividend = std::int64_t{chainring} * circumference;
    const std::int64_t divisor = std::int64_t{cog} * 1000;
    return ResultNumber(dividend, divisor) + " m";
}

std::string SpeedText(std::int16_t cadence, std::int16_t chainring, std::int16_t circumference,
                      std::int16_t cog) {
    const std::int64_t dividend = std::int64_t{cadence} * 6 * chainring * circumference;
    const std::int64_t divisor = std::int64_t{cog} * 100000;
    return ResultNumber(dividend, divisor) + " km/h";
}

} // namespace calc
