#pragma once

#include "framework/tools/DecimalDigits.h"

#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// A number written by a format text, in the invariant culture ('.' decimal point, ',' group separator):
// - the standard formats, a letter and an optional precision: D (whole numbers only; at least that many
//   digits), F (fixed, 2 fraction digits by default), N (as F, with groups of three), P (times 100, as N,
//   then " %"), E (one digit, the fraction, then "E+ddd"), X (whole numbers only, hexadecimal), G or none
//   (the shortest form that reads back, in exponent form from 10^15 on, 10^7 for single precision, and below
//   10^-4);
// - a custom format of '0' (a digit always written) and '#' (a digit written when there is one), one '.',
//   ',' between integer placeholders (groups of three) or right before the point (divides by 1000), '%'
//   (times 100), quoted or backslash-escaped literals, other characters as they stand, and up to three
//   sections split by ';' (positive; negative, written without a sign; zero).
// Rounding is half away from zero on the shortest decimal form. Infinity and NaN write "Infinity",
// "-Infinity" and "NaN" whatever the format.
class NumberFormat
{
public:
    NumberFormat() = delete;

    // Throws FormatException for a standard format letter that the number's kind does not have.
    static std::string Write(DecimalDigits number, std::string_view format, bool whole, bool single);

private:
    static std::string WriteCustom(DecimalDigits number, std::string_view format);
};

} // namespace Vantrel::Tools
