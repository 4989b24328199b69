/*
 * Reads expected digests from text and compares them with digests computed from memory or from a
 * file. Parse stores the hex in lower case and ContentHasher produces lower case too, so the
 * comparisons are plain string equality. The computing side goes through one ContentHasher per
 * call, fed at once or in blocks.
 */
#include "platform/content/ContentHash.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentHasher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

namespace Vantrel::Platform::Content
{

std::optional<ContentHash> ContentHash::Parse(std::string_view text)
{
    std::string algorithm = "sha256";
    std::string_view hex = text;
    if (const auto colon = text.find(':'); colon != std::string_view::npos)
    {
        algorithm.assign(text.substr(0, colon));
        std::transform(algorithm.begin(), algorithm.end(), algorithm.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        hex = text.substr(colon + 1);
    }
    const EVP_MD* digest = EVP_get_digestbyname(algorithm.c_str());
    if (digest == nullptr)
    {
        return std::nullopt;
    }
    // Two hex digits stand for one byte: SHA-256 has 32 bytes, so exactly 64 characters are
    // accepted.
    if (hex.size() != static_cast<std::size_t>(EVP_MD_get_size(digest)) * 2)
    {
        return std::nullopt;
    }
    std::string lower;
    lower.reserve(hex.size());
    for (char c : hex)
    {
        // The cast matters: passing a negative char to isxdigit or tolower is undefined behaviour.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
        {
            return std::nullopt;
        }
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return ContentHash(std::move(algorithm), std::move(lower));
}

bool ContentHash::Matches(std::span<const std::uint8_t> bytes) const
{
    return HexOf(_algorithm, bytes) == _hex;
}

bool ContentHash::MatchesFile(const std::filesystem::path& path) const
{
    // Callers get a yes or no, so a file that cannot be opened or read counts as a mismatch
    // instead of throwing.
    try
    {
        return HexOfFile(_algorithm, path) == _hex;
    }
    catch (const ContentException&)
    {
        return false;
    }
}

std::string ContentHash::HexOf(std::string_view algorithm, std::span<const std::uint8_t> bytes)
{
    ContentHasher hasher(algorithm);
    hasher.Update(bytes);
    return hasher.FinishHex();
}

std::string ContentHash::HexOfFile(std::string_view algorithm, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw ContentException("Cannot open " + path.string());
    }
    ContentHasher hasher(algorithm);
    std::array<char, 64 * 1024> buffer{};
    while (in)
    {
        // The last read usually comes up short and sets the fail bit, yet gcount() still tells how
        // many bytes arrived. A file of 102400 bytes gives 65536, then 36864, and the loop ends
        // after both were hashed.
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0)
        {
            hasher.Update(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    // The loop ends the same way at the end of the file and on a read error; without this test the
    // digest of a partly read file would be returned as if it were whole.
    if (in.bad())
    {
        throw ContentException("Cannot read " + path.string());
    }
    return hasher.FinishHex();
}

} // namespace Vantrel::Platform::Content
