/*
 * Formats through std::to_chars, which ignores the locale and adds no terminator, so the string is
 * built from the returned end pointer.
 */
#include "platform/engine/math/MathFormat.h"

#include <charconv>

namespace Vantrel::Platform
{

std::string FormatFixed(float value, int decimals)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "NaN";
    return std::string(buffer, result.ptr);
}

} // namespace Vantrel::Platform
