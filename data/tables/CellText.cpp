/*
 * Converts cell texts to numbers, booleans and strings. The numeric overloads share ParseNumber,
 * which trims, drops a plus sign and demands that the whole text is consumed, without using the
 * global locale.
 */
#include "data/tables/CellText.h"

#include "platform/engine/StringOps.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace Vantrel::Engine::Data
{

namespace
{

// Drops one leading '+' (from_chars accepts only '-').
std::string_view DropPlus(std::string_view text)
{
    // A lone "+" stays and fails later; "+-5" keeps its plus as well, since dropping it would let
    // the text pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
    {
        text.remove_prefix(1);
    }
    return text;
}

template <typename T> bool ParseNumber(std::string_view text, T& value)
{
    text = DropPlus(CellText::Trim(text));
    if (text.empty())
    {
        return false;
    }
    T parsed{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
    {
        result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    }
    else
    {
        result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    }
    // Rejects both out-of-range numbers and leftovers: 40000 fails for int16_t, and "12x" stops at
    // the x. value is written only after this test.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
    {
        return false;
    }
    value = parsed;
    return true;
}

// Only a is folded to lower case, so b must already be lower case. Only ASCII letters are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
        {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view CellText::Trim(std::string_view text)
{
    return Platform::StringOps::Trim(text);
}

// The pieces are views into text and must not outlive it. "a||b" gives "a", "" and "b"; an empty
// text gives one empty piece.
std::vector<std::string_view> CellText::Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (separators.find(text[i]) != std::string_view::npos)
        {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator, empty if the text ends with one.
    pieces.push_back(text.substr(start));
    return pieces;
}

bool CellText::TryParse(std::string_view text, int16_t& value)
{
    return ParseNumber(text, value);
}
bool CellText::TryParse(std::string_view text, int32_t& value)
{
    return ParseNumber(text, value);
}
bool CellText::TryParse(std::string_view text, int64_t& value)
{
    return ParseNumber(text, value);
}
bool CellText::TryParse(std::string_view text, float& value)
{
    return ParseNumber(text, value);
}
bool CellText::TryParse(std::string_view text, double& value)
{
    return ParseNumber(text, value);
}

bool CellText::TryParse(std::string_view text, bool& value)
{
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true") || text == "1")
    {
        value = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false") || text == "0")
    {
        value = false;
        return true;
    }
    return false;
}

bool CellText::TryParse(std::string_view text, std::string& value)
{
    value.assign(text);
    return true;
}

} // namespace Vantrel::Engine::Data
