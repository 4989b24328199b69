/*
 * Converts between UTF-8 bytes and code points. Decode and IsValid both walk the text through
 * ReadOne and differ in what a bad sequence does: Decode puts a replacement in its place and goes
 * on, IsValid stops. Encode is AppendCodePoint run over each code point.
 */
#include "platform/net/Utf8.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at `pos`; false (and pos past the bad byte) for an invalid sequence.
bool ReadOne(std::string_view text, std::size_t& pos, char32_t& out)
{
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed and
    // pass as ASCII.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
    {
        out = lead;
        ++pos;
        return true;
    }
    // `minimum` is the smallest value that needs this length, which exposes overlong forms: C0 80
    // yields 0, below 0x80.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++pos;
        return false;
    }
    if (pos + length > text.size())
    {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
        {
            // Steps past the lead byte alone, so the byte that broke the sequence is read afresh:
            // E2 41 decodes to U+FFFD and then 'A'.
            ++pos;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || !Utf8::IsScalarValue(value))
    {
        ++pos;
        return false;
    }
    pos += length;
    out = value;
    return true;
}

} // namespace

std::u32string Utf8::Decode(std::string_view text, std::size_t maxCodePoints)
{
    std::u32string result;
    std::size_t pos = 0;
    while (pos < text.size() && result.size() < maxCodePoints)
    {
        char32_t value = 0;
        // ReadOne moves `pos` on failure too, so the loop ends. A text cut off after E2 82 gives
        // two replacements, one for each byte.
        result.push_back(ReadOne(text, pos, value) ? value : kReplacement);
    }
    return result;
}

void Utf8::AppendCodePoint(std::string& out, char32_t cp)
{
    // Replacing a surrogate or too large value here keeps the appended bytes well-formed.
    if (!IsScalarValue(cp))
    {
        cp = kReplacement;
    }
    if (cp < 0x80)
    {
        out.push_back(static_cast<char>(cp));
    }
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints)
{
    std::string result;
    // A lower bound, exact for ASCII; longer sequences may make the string grow.
    result.reserve(codePoints.size());
    for (char32_t cp : codePoints)
    {
        AppendCodePoint(result, cp);
    }
    return result;
}

bool Utf8::IsValid(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size())
    {
        char32_t value = 0;
        if (!ReadOne(text, pos, value))
        {
            return false;
        }
    }
    return true;
}

} // namespace Vantrel::Platform::Net
