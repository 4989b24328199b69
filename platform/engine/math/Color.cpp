/*
 * Converts colours to and from hex text, with Color32 as the step between float channels and
 * bytes. Parsing collects the channels as integers and converts them at the end; formatting
 * converts to bytes first and then writes two digits per channel.
 */
#include "platform/engine/math/Color.h"

#include "platform/engine/StringOps.h"
#include "platform/engine/math/Color32.h"

#include <array>

namespace Vantrel::Platform
{
namespace
{

void AppendHexByte(std::string& out, std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0x0F]);
}

} // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& color)
{
    if (text.size() < 2 || text.front() != '#')
        return false;
    const std::string_view digits = text.substr(1);
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    if (digits.size() == 3 || digits.size() == 4)
    {
        for (std::size_t i = 0; i < digits.size(); ++i)
        {
            const int d = StringOps::HexDigitValue(digits[i]);
            if (d < 0)
                return false;
            // Multiplying by 17 doubles the digit, as the short form means: 8 becomes 136, which
            // is hex 88, and F becomes 255.
            channels[i] = d * 17;
        }
    }
    else if (digits.size() == 6 || digits.size() == 8)
    {
        for (std::size_t i = 0; i < digits.size() / 2; ++i)
        {
            const int hi = StringOps::HexDigitValue(digits[i * 2]);
            const int lo = StringOps::HexDigitValue(digits[i * 2 + 1]);
            if (hi < 0 || lo < 0)
                return false;
            channels[i] = hi * 16 + lo;
        }
    }
    else
    {
        return false;
    }
    // Reached only after all digits were valid, which is what leaves the caller's colour untouched
    // on failure.
    color = Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                    static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& color)
{
    // This conversion clamps and rounds, so a channel of 0.5 is 127.5, rounds to 128 and prints as
    // "80".
    const Color32 c(color);
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string Color::ToHtmlStringRGBA(const Color& color)
{
    const Color32 c(color);
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, c.a);
    return out;
}

} // namespace Vantrel::Platform
