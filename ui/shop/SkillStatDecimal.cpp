/*
 * Does decimal arithmetic for stat texts on a 64-bit integer and a count of decimals, so that
 * rounding and differences add no binary error. Numbers enter as text through Parse, which Of also
 * uses for floats, and each operation returns a new object. The digit limit in Parse is what keeps
 * rescaling and subtraction within 64 bits; the public constructor does not check it.
 */
#include "ui/shop/SkillStatDecimal.h"

#include "framework/tools/DecimalDigits.h"

#include <algorithm>
#include <cstdlib>

namespace Vantrel::UI
{
namespace
{

// At most nine digits on either side of the point, so that two numbers brought to one scale still fit 18
// digits.
constexpr int kMaxSideDigits = 9;

std::int64_t PowerOfTen(int power)
{
    std::int64_t result = 1;
    for (int i = 0; i < power; ++i)
    {
        result *= 10;
    }
    return result;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<SkillStatDecimal> SkillStatDecimal::Parse(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t unscaled = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (const char c : text)
    {
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
        // Leading zeros do not count against the limit, so "007" has one digit before the point;
        // decimals are counted by scale, zeros included.
        if (!point && (digits > 0 || c != '0'))
        {
            ++digits;
        }
        scale += point ? 1 : 0;
        if (digits > kMaxSideDigits || scale > kMaxSideDigits)
        {
            return std::nullopt;
        }
        unscaled = unscaled * 10 + (c - '0');
    }
    // Rejects an empty text, a lone sign and a lone point.
    const bool anyDigit = text.size() > (point ? 1U : 0U);
    if (!anyDigit)
    {
        return std::nullopt;
    }
    return SkillStatDecimal(negative ? -unscaled : unscaled, scale);
}

SkillStatDecimal SkillStatDecimal::Of(float value)
{
    const Tools::DecimalDigits digits = Tools::DecimalDigits::Of(value);
    std::string text = digits.Negative ? "-" : "";
    const std::string integer = digits.IntegerDigits();
    const int decimals = std::max(0, static_cast<int>(digits.Digits.size()) - digits.Point);
    text += integer.empty() ? "0" : integer;
    if (decimals > 0)
    {
        text += "." + digits.FractionDigits(decimals);
    }
    // Text that Parse refuses, such as ten digits before the point, becomes zero.
    return Parse(text).value_or(SkillStatDecimal());
}

SkillStatDecimal SkillStatDecimal::RoundedHalfToEven(int decimals) const
{
    if (_scale <= decimals)
    {
        return *this;
    }
    const std::int64_t divisor = PowerOfTen(_scale - decimals);
    std::int64_t quotient = _unscaled / divisor;
    const std::int64_t remainder = std::llabs(_unscaled % divisor);
    const std::int64_t twice = remainder * 2;
    // A tie moves away from zero only when the quotient is odd: 2.345 gives 234 and stays 2.34,
    // while 2.355 gives 235 and becomes 2.36. The step follows the sign, so -2.355 becomes -2.36.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
    {
        quotient += _unscaled < 0 ? -1 : 1;
    }
    return SkillStatDecimal(quotient, decimals);
}

SkillStatDecimal SkillStatDecimal::Trimmed() const
{
    SkillStatDecimal result = *this;
    // The scale test also ends the loop for zero, which could be divided by ten forever.
    while (result._scale > 0 && result._unscaled % 10 == 0)
    {
        result._unscaled /= 10;
        --result._scale;
    }
    return result;
}

// The new scale must not be below the current one, since PowerOfTen returns 1 for a negative
// power; operator- passes the larger of the two.
SkillStatDecimal SkillStatDecimal::Rescaled(int scale) const
{
    return SkillStatDecimal(_unscaled * PowerOfTen(scale - _scale), scale);
}

SkillStatDecimal SkillStatDecimal::operator-(const SkillStatDecimal& other) const
{
    const int scale = std::max(_scale, other._scale);
    return SkillStatDecimal(Rescaled(scale)._unscaled - other.Rescaled(scale)._unscaled, scale);
}

std::string SkillStatDecimal::ToString() const
{
    std::string digits = std::to_string(std::llabs(_unscaled));
    // Pads so that a digit stands before the point: 5 with scale 2 becomes "005", then "0.05".
    if (static_cast<int>(digits.size()) <= _scale)
    {
        digits.insert(0, static_cast<std::size_t>(_scale + 1) - digits.size(), '0');
    }
    if (_scale > 0)
    {
        digits.insert(digits.size() - static_cast<std::size_t>(_scale), ".");
    }
    return (_unscaled < 0 ? "-" : "") + digits;
}

} // namespace Vantrel::UI
