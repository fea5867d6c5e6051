#include "calc/wheel.h"

namespace calc {
namespace {

// Pi and 1/pi rounded to nearest in 64 significant bits, written bit for bit.
constexpr long double kPi = 0xC90FDAA22168C235p-62L;
constexpr long double kOneOverPi = 0xA2F9836E4E44152Ap-65L;

// The product is rounded to nearest, then truncated toward zero by the
// conversion; for every 16-bit argument this is the exact truncation, since
// no product lies close enough to an integer for the rounding to cross it.
std::int32_t TruncatedProduct(std::int16_t value, long double factor) {
    return static_cast<std::int32_t>(static_cast<long double>(value) * factor);
}

} // namespace

std::int32_t DiameterToCircumference(std::int16_t diameter) {
    return TruncatedProduct(diameter, kPi);
}

std::int32_t CircumferenceToDiameter(std::int16_t circumference) {
    return TruncatedProduct(circumference, kOneOverPi);
}

} // namespace calc
