#pragma once

#include <cstdint>

namespace calc {

// Wheel circumference from its diameter, in millimetres, truncated toward zero.
std::int32_t DiameterToCircumference(std::int16_t diameter);

// Wheel diameter from its circumference, in millimetres, truncated toward zero.
std::int32_t CircumferenceToDiameter(std::int16_t circumference);

} // namespace calc
