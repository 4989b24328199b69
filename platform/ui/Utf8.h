#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// UTF-8 helpers for texts: code points are what texts count and measure. A malformed byte reads as U+FFFD
// and counts as one code point.
class Utf8
{
public:
    Utf8() = delete;

    // Reads the code point at `position` and moves past it; false at the end of the text.
    static bool Next(std::string_view text, std::size_t& position, char32_t& codePoint);
    // The number of code points.
    static std::size_t Length(std::string_view text);
    // The byte offset of code point `index` (the text's size when beyond the end).
    static std::size_t Offset(std::string_view text, std::size_t index);
    static void Append(std::string& text, char32_t codePoint);
};

} // namespace Vantrel::Platform
