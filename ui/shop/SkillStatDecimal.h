#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::UI
{

// A decimal number that keeps the scale it was written with ("8.0" stays one decimal, "1.50" two), as the
// stat texts show values: an unscaled integer and the count of its decimals.
class SkillStatDecimal
{
public:
    SkillStatDecimal() = default;
    SkillStatDecimal(std::int64_t unscaled, int scale) : _unscaled(unscaled), _scale(scale) {}

    // Blanks around, an optional sign, digits with an optional point and decimals; nothing else (no exponent,
    // no group separators). Nothing when the text is no such number or has more than nine digits before or
    // after the point.
    static std::optional<SkillStatDecimal> Parse(std::string_view text);
    // A single-precision number in its shortest form that reads back to the same value.
    static SkillStatDecimal Of(float value);

    // Rounded half-to-even to at most `decimals` decimals; a number with fewer keeps its scale.
    SkillStatDecimal RoundedHalfToEven(int decimals) const;
    // The same value without trailing zero decimals.
    SkillStatDecimal Trimmed() const;
    SkillStatDecimal operator-(const SkillStatDecimal& other) const;

    int Sign() const { return _unscaled > 0 ? 1 : (_unscaled < 0 ? -1 : 0); }
    int Scale() const { return _scale; }
    // The digits with a point before the last Scale() of them; "-" ahead of a value below zero.
    std::string ToString() const;

private:
    SkillStatDecimal Rescaled(int scale) const;

    std::int64_t _unscaled = 0;
    int _scale = 0;
};

} // namespace Vantrel::UI
