/*
 * Decodes and encodes UTF-8 without keeping state; the caller's position carries the progress.
 * Next is the only decoder, and Length and Offset step through it, so counts and offsets agree
 * even on malformed text.
 */
#include "platform/ui/Utf8.h"

namespace Vantrel::Platform
{

// Each true result moves the position by at least one byte, so loops over it end. At the end of
// the text codePoint is left untouched.
bool Utf8::Next(std::string_view text, std::size_t& position, char32_t& codePoint)
{
    if (position >= text.size())
    {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80)
    {
        codePoint = lead;
        ++position;
        return true;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
    }
    else
    {
        codePoint = 0xFFFD;
        ++position;
        return true;
    }
    // The sequence is cut off by the end of the text; only its lead byte is consumed.
    if (position + length > text.size())
    {
        codePoint = 0xFFFD;
        ++position;
        return true;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[position + i]);
        // The byte that breaks a sequence is not skipped but read again as a possible lead: C3 41
        // gives U+FFFD, then "A".
        if ((next & 0xC0) != 0x80)
        {
            codePoint = 0xFFFD;
            ++position;
            return true;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Rejects values that a shorter form could hold: C0 80 decodes to 0, below 0x80, and so reads
    // as two U+FFFD.
    const bool overlong =
        (length == 2 && value < 0x80) || (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        codePoint = 0xFFFD;
        ++position;
        return true;
    }
    codePoint = value;
    position += length;
    return true;
}

std::size_t Utf8::Length(std::string_view text)
{
    std::size_t count = 0;
    std::size_t position = 0;
    char32_t c = 0;
    while (Next(text, position, c))
    {
        ++count;
    }
    return count;
}

// Walks from the start, so the cost grows with the index.
std::size_t Utf8::Offset(std::string_view text, std::size_t index)
{
    std::size_t position = 0;
    char32_t c = 0;
    for (std::size_t i = 0; i < index; ++i)
    {
        if (!Next(text, position, c))
        {
            return text.size();
        }
    }
    return position;
}

// Values that Next would refuse are replaced first, so what is appended always decodes again.
void Utf8::Append(std::string& text, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    {
        c = 0xFFFD;
    }
    if (c < 0x80)
    {
        text += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace Vantrel::Platform
