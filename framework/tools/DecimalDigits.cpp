#include "framework/tools/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Vantrel::Tools
{
namespace
{

// Reads to_chars' scientific form "d.ddde±x" into digits and point.
template <class F> DecimalDigits FromFloating(F value)
{
    DecimalDigits result;
    result.Negative = std::signbit(value);
    const F magnitude = std::fabs(value);
    if (magnitude == F(0))
    {
        return result;
    }
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    for (char c : written.substr(0, e))
    {
        if (c != '.')
        {
            result.Digits.push_back(c);
        }
    }
    result.Point = std::atoi(std::string(written.substr(e + 1)).c_str()) + 1;
    while (!result.Digits.empty() && result.Digits.back() == '0')
    {
        result.Digits.pop_back();
    }
    return result;
}

} // namespace

DecimalDigits DecimalDigits::Of(std::int64_t value)
{
    DecimalDigits result =
        Of(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    result.Negative = value < 0;
    return result;
}

DecimalDigits DecimalDigits::Of(std::uint64_t value)
{
    DecimalDigits result;
    if (value != 0)
    {
        result.Digits = std::to_string(value);
        result.Point = static_cast<int>(result.Digits.size());
        result.Trim();
    }
    return result;
}

DecimalDigits DecimalDigits::Of(double value)
{
    return FromFloating(value);
}

DecimalDigits DecimalDigits::Of(float value)
{
    return FromFloating(value);
}

void DecimalDigits::RoundToFraction(int fractionDigits)
{
    RoundAt(Point + fractionDigits);
}

void DecimalDigits::RoundToSignificant(int significant)
{
    RoundAt(significant < 1 ? 1 : significant);
}

void DecimalDigits::RoundAt(int keep)
{
    if (IsZero() || keep >= static_cast<int>(Digits.size()))
    {
        return;
    }
    if (keep < 0)
    {
        Digits.clear();
        Point = 0;
        return;
    }
    const bool up = Digits[static_cast<std::size_t>(keep)] >= '5';
    Digits.resize(static_cast<std::size_t>(keep));
    if (up)
    {
        int at = keep - 1;
        while (at >= 0 && Digits[static_cast<std::size_t>(at)] == '9')
        {
            Digits[static_cast<std::size_t>(at)] = '0';
            --at;
        }
        if (at >= 0)
        {
            ++Digits[static_cast<std::size_t>(at)];
        }
        else
        {
            Digits.insert(Digits.begin(), '1');
            ++Point;
        }
    }
    Trim();
}

void DecimalDigits::Trim()
{
    while (!Digits.empty() && Digits.back() == '0')
    {
        Digits.pop_back();
    }
    if (Digits.empty())
    {
        Point = 0;
    }
}

std::string DecimalDigits::IntegerDigits() const
{
    if (Point <= 0)
    {
        return {};
    }
    std::string digits = Digits.substr(0, static_cast<std::size_t>(Point));
    digits.append(static_cast<std::size_t>(Point) - digits.size(), '0');
    return digits;
}

std::string DecimalDigits::FractionDigits(int count) const
{
    std::string digits;
    for (int i = 0; i < count; ++i)
    {
        const int at = Point + i;
        digits.push_back(
            at >= 0 && at < static_cast<int>(Digits.size()) ? Digits[static_cast<std::size_t>(at)] : '0');
    }
    return digits;
}

} // namespace Vantrel::Tools
