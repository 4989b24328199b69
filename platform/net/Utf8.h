#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Net
{

// UTF-8 <-> code point conversion for networked strings and remote procedure call texts.
class Utf8
{
public:
    Utf8() = delete;

    // The code points of `text`, at most `maxCodePoints` of them; an invalid sequence reads as U+FFFD.
    static std::u32string Decode(std::string_view text, std::size_t maxCodePoints);
    static std::string Encode(std::u32string_view codePoints);
    static void AppendCodePoint(std::string& out, char32_t codePoint);
    // A Unicode scalar value: at most U+10FFFF and not a surrogate.
    static bool IsScalarValue(std::uint32_t value)
    {
        return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    }
    // Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValid(std::string_view text);
};

} // namespace Vantrel::Platform::Net
