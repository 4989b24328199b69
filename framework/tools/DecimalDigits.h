#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Tools
{

// A number as its decimal digits: value = 0.Digits × 10^Point, with no leading or trailing zero digit (zero
// has no digits). Floating-point numbers are taken in their shortest form that reads back to the same value.
struct DecimalDigits
{
    std::string Digits;
    int Point = 0;
    bool Negative = false;

    static DecimalDigits Of(std::int64_t value);
    static DecimalDigits Of(std::uint64_t value);
    static DecimalDigits Of(double value);
    static DecimalDigits Of(float value);

    bool IsZero() const { return Digits.empty(); }
    // Rounds, half away from zero, to `fractionDigits` digits after the decimal point.
    void RoundToFraction(int fractionDigits);
    // Rounds, half away from zero, to `significant` digits in all (at least one).
    void RoundToSignificant(int significant);
    // Multiplies by 10^power.
    void Shift(int power) { Point = IsZero() ? 0 : Point + power; }

    // The digits before the decimal point ("" for a number below one).
    std::string IntegerDigits() const;
    // The first `count` digits after the decimal point, zeros where the number has none.
    std::string FractionDigits(int count) const;

private:
    void RoundAt(int keep);
    void Trim();
};

} // namespace Vantrel::Tools
