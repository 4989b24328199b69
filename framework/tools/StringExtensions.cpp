/*
 * Reads booleans, numbers and vectors out of text without regard to the locale. The number parsers
 * trim the text, have NormaliseNumber rewrite it into what from_chars accepts, and then require
 * from_chars to consume all of it. Each parser resets its output before reading, so a failure
 * can't leave the caller's old value. The vector parser splits its text and sends each piece
 * through the float parser.
 */
#include "framework/tools/StringExtensions.h"

#include "platform/engine/StringOps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantrel::Tools
{
namespace
{

// Folds only the letters A to Z, independent of the locale; other bytes have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
        {
            return false;
        }
    }
    return true;
}

// The number without its leading '+' and its group separators, ready for from_chars; false when the group
// separators stand where they may not (after the decimal point or in the exponent).
bool NormaliseNumber(std::string_view text, std::string& out, bool allowGroups)
{
    out.clear();
    std::size_t i = 0;
    // from_chars takes a leading minus but no plus, so "+5" becomes "5" while "-5" keeps its sign.
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
    {
        if (text[0] == '-')
        {
            out += '-';
        }
        i = 1;
    }
    // Without this test "+-5" would lose its plus and read as -5.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        return false;
    }
    bool inIntegerPart = true;
    bool sawDigit = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == ',')
        {
            // A separator needs a digit before it: "1,234.5" becomes "1234.5", but ",5" fails.
            // Integers pass allowGroups as false, so any comma fails there.
            if (!allowGroups || !inIntegerPart || !sawDigit)
            {
                return false;
            }
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E')
        {
            inIntegerPart = false;
        }
        if (c >= '0' && c <= '9')
        {
            sawDigit = true;
        }
        // Other characters are copied unchecked; from_chars stops at them and the caller sees
        // unread text.
        out += c;
    }
    // Success guarantees at least one character, which lets ParseFloating look at normalised[0].
    return !out.empty() && out != "-";
}

template <class T> bool ParseFloating(const std::string& str, T& value)
{
    value = 0;
    const std::string_view text = StringExtensions::Trim(str);
    std::string normalised;
    if (!NormaliseNumber(text, normalised, true))
    {
        return false;
    }
    // Infinity and NaN by the invariant names only.
    const std::string_view body = normalised[0] == '-' ? std::string_view(normalised).substr(1) : normalised;
    // from_chars accepts these names in any letter case, so the other spellings are turned away
    // here first. "inf" fails in every case.
    if (EqualsIgnoreCase(body, "infinity") || EqualsIgnoreCase(body, "nan") || EqualsIgnoreCase(body, "inf"))
    {
        if (body != "Infinity" && body != "NaN")
        {
            return false;
        }
    }
    T parsed = 0;
    const char* begin = normalised.data();
    const char* end = normalised.data() + normalised.size();
    const auto [ptr, ec] = std::from_chars(begin, end, parsed, std::chars_format::general);
    // Tested before the range error, because from_chars also reports where the number ended when
    // it is out of range. "1e999x" thus fails and doesn't read as infinity.
    if (ptr != end)
    {
        return false;
    }
    if (ec == std::errc::result_out_of_range)
    {
        // Too large reads as infinity, too small as zero (with its sign).
        const bool negative = normalised[0] == '-';
        const std::string_view digits = negative ? std::string_view(normalised).substr(1) : normalised;
        const std::size_t e = digits.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        parsed = tiny ? T(0) : std::numeric_limits<T>::infinity();
        value = negative ? -parsed : parsed;
        return true;
    }
    if (ec != std::errc())
    {
        return false;
    }
    value = parsed;
    return true;
}

template <class T> bool ParseInteger(const std::string& str, T& value)
{
    value = 0;
    const std::string_view text = StringExtensions::Trim(str);
    std::string normalised;
    if (!NormaliseNumber(text, normalised, false))
    {
        return false;
    }
    T parsed = 0;
    const char* end = normalised.data() + normalised.size();
    const auto [ptr, ec] = std::from_chars(normalised.data(), end, parsed, 10);
    // Overflow sets ec and leftover text leaves ptr short of the end. With a 32-bit int
    // "2147483648" fails by the first, and "12.0" fails by the second at the '.'.
    if (ec != std::errc() || ptr != end)
    {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

std::string_view StringExtensions::Trim(std::string_view text)
{
    return Platform::StringOps::Trim(text);
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view str)
{
    // all_of is true for an empty range, so empty text counts as blank.
    return std::all_of(str.begin(), str.end(), Platform::StringOps::IsBlank);
}

bool StringExtensions::TryParseBool(const std::string& str, bool& value)
{
    value = false;
    const std::string_view text = Trim(str);
    if (EqualsIgnoreCase(text, "true"))
    {
        value = true;
        return true;
    }
    // The value is false both for "false" and for unreadable text; only the result tells them
    // apart.
    return EqualsIgnoreCase(text, "false");
}

bool StringExtensions::TryParseInt(const std::string& str, int& value)
{
    return ParseInteger(str, value);
}

bool StringExtensions::TryParseInt64(const std::string& str, std::int64_t& value)
{
    return ParseInteger(str, value);
}

bool StringExtensions::TryParseFloat(const std::string& str, float& value)
{
    return ParseFloating(str, value);
}

bool StringExtensions::TryParseDouble(const std::string& str, double& value)
{
    return ParseFloating(str, value);
}

bool StringExtensions::TryParseVector3(const std::string& str, Platform::Vector3& value)
{
    value = Platform::Vector3::Zero();
    std::string stripped;
    stripped.reserve(str.size());
    for (char c : str)
    {
        // Parentheses are dropped wherever they stand, not only at the ends.
        if (c != '(' && c != ')')
        {
            stripped += c;
        }
    }
    const std::string_view text = Trim(stripped);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces are kept, so "1,,3" still splits into three; the middle one fails to read and
    // the vector becomes (1, 0, 3) with a false result.
    while (true)
    {
        const std::size_t comma = text.find(',', start);
        pieces.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
        {
            break;
        }
        start = comma + 1;
    }
    if (pieces.size() != 3)
    {
        // The output is still the zero vector set at the top.
        return false;
    }
    const TryParse<float> parser = &StringExtensions::TryParseFloat;
    bool all = true;
    float components[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 3; ++i)
    {
        // The parse stands left of && so that it runs even after an earlier failure. "x,2,3" gives
        // (0, 2, 3) and false; with the operands swapped, 2 and 3 would stay unread.
        all = GetStringToValue<float>(std::string(Trim(pieces[i])), components[i], parser) && all;
    }
    value = Platform::Vector3(components[0], components[1], components[2]);
    return all;
}

Platform::Vector3 StringExtensions::ToVector3(const std::string& str)
{
    Platform::Vector3 value;
    (void)TryParseVector3(str, value);
    return value;
}

} // namespace Vantrel::Tools
