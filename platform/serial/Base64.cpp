/*
 * Converts between bytes and padded Base64 through OpenSSL's block calls, adding the strict input
 * checks and the padding arithmetic that those calls leave to the caller.
 */
#include "platform/serial/Base64.h"

#include <openssl/evp.h>

namespace Vantrel::Platform::Serial
{

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    // Every started group of three bytes takes four characters: 16 bytes give 4 * (18 / 3) = 24.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty())
    {
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
    {
        return std::nullopt;
    }
    // Whitespace has to be refused here, because EVP_DecodeBlock would trim it at the ends instead
    // of failing.
    for (char c : text)
    {
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/' || c == '=';
        if (!valid)
        {
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty())
    {
        return bytes;
    }
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0)
    {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (text.back() == '=')
        ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=')
        ++padding;
    // A '=' may stand only in the tail counted above: "A=B=" has padding 1 and its first '=' at 1,
    // below 4 - 1, so it is refused.
    const std::size_t first = text.find('=');
    if (first != std::string_view::npos && first < text.size() - padding)
    {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" reports 3 written, and taking off 2
    // leaves the one real byte.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

} // namespace Vantrel::Platform::Serial
