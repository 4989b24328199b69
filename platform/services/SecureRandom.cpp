/*
 * Builds random text by filling a byte buffer from getrandom and mapping the accepted bytes to
 * characters by remainder, refilling until the text is long enough.
 */
#include "platform/services/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Vantrel::Platform::Services
{

namespace
{

void Fill(std::vector<std::uint8_t>& bytes)
{
    std::size_t filled = 0;
    while (filled < bytes.size())
    {
        // May return fewer bytes than asked for, so each turn requests only the rest.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                // A signal interrupted the call before it delivered anything; asking again is
                // enough.
                continue;
            }
            throw std::runtime_error("the system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
}

} // namespace

std::string SecureRandom::Text(std::size_t length, std::string_view alphabet)
{
    if (alphabet.empty() || alphabet.size() > 256)
    {
        throw std::invalid_argument("a random text needs an alphabet of 1 to 256 characters");
    }
    // Bytes at or above the largest multiple of the alphabet's size are dropped, so every character is
    // equally likely.
    const unsigned limit = 256u - 256u % static_cast<unsigned>(alphabet.size());
    std::string text;
    text.reserve(length);
    // The spare bytes make up for dropped ones, so a second fill is seldom needed.
    std::vector<std::uint8_t> bytes(length + 16);
    while (text.size() < length)
    {
        Fill(bytes);
        for (const std::uint8_t byte : bytes)
        {
            // With 62 characters limit is 248, so 248 to 255 are dropped; with 256 none are.
            if (byte < limit && text.size() < length)
            {
                text.push_back(alphabet[byte % alphabet.size()]);
            }
        }
    }
    return text;
}

} // namespace Vantrel::Platform::Services
