/*
 * Works on single bytes with plain range checks, so results do not depend on the locale.
 */
#include "platform/engine/StringOps.h"

namespace Vantrel::Platform
{

// The result points into the caller's characters and must not outlive them; text of blanks only
// gives an empty view.
std::string_view StringOps::Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

std::string StringOps::Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string StringOps::Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

void StringOps::ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty())
    {
        return;
    }
    // Stepping past the inserted text keeps it from being matched again: replacing "a" by "aa"
    // turns "aba" into "aabaa" and stops.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    {
        text.replace(at, from.size(), to);
    }
}

int StringOps::HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace Vantrel::Platform
