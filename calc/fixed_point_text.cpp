#include "calc/fixed_point_text.h"

#include <algorithm>
#include <iterator>

namespace calc {

std::string FixedPointText(bool negative, std::uint64_t scaled, int decimals, int minWidth) {
    char buffer[64]; // at most 30 decimals, the point, 20 digits and a sign
    char* const end = std::end(buffer);
    char* begin = end;
    for (int i = 0; i < decimals; ++i) {
        *--begin = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (decimals > 0) {
        *--begin = '.';
    }
    do {
        *--begin = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    if (negative) {
        *--begin = '-';
    }
    const auto length = static_cast<std::size_t>(end - begin);
    const auto width = static_cast<std::size_t>(std::max(minWidth, 0));
    if (width <= length) {
        return std::string(begin, length);
    }
    std::string text(width - length, ' ');
    text.append(begin, length);
    return text;
}

} // namespace calc
