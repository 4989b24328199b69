#include "framework/display/UIExtensions.h"

#include <cmath>
#include <limits>

namespace Vantrel::Tools
{
namespace
{
std::string Group(std::string digits)
{
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        grouped += digits[i];
        const std::size_t remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
        {
            grouped += ',';
        }
    }
    return grouped;
}
} // namespace

std::string UIExtensions::ToStringMoney(std::int64_t value)
{
    if (value == 0)
    {
        return {};
    }
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
    return (negative ? "-" : "") + Group(std::to_string(magnitude));
}

std::string UIExtensions::ToStringMoney(double value)
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const double rounded = std::round(value);
    if (rounded == 0.0)
    {
        return {};
    }
    const bool negative = rounded < 0;
    const double magnitude = std::fabs(rounded);
    std::string digits;
    if (magnitude < 1e18)
    {
        digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    }
    else
    {
        char buffer[400];
        std::snprintf(buffer, sizeof(buffer), "%.0f", magnitude);
        digits = buffer;
    }
    return (negative ? "-" : "") + Group(digits);
}

} // namespace Vantrel::Tools
