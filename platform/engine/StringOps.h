#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// The small text helpers every layer needs, in one place. ASCII only: case mapping leaves other bytes (UTF-8
// sequences included) as they are; blanks are space, tab, line feed, carriage return, vertical tab and form
// feed.
class StringOps
{
public:
    StringOps() = delete;

    static bool IsBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    // The text without its leading and trailing blanks.
    static std::string_view Trim(std::string_view text);
    static std::string Lower(std::string_view text);
    static std::string Upper(std::string_view text);
    // Replaces every occurrence of `from` (not empty) by `to`, left to right, never inside a replacement.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
    // The value of a hexadecimal digit (either case), -1 for any other character.
    static int HexDigitValue(char c);
};

} // namespace Vantrel::Platform
