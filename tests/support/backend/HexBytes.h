#pragma once

#include <string>

namespace Vantrel::Testing
{

// The bytes as upper-case hexadecimal pairs separated by spaces ("0A 00"), as the wire tests write requests.
inline std::string HexBytes(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
    {
        if (!text.empty())
        {
            text += ' ';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

} // namespace Vantrel::Testing
