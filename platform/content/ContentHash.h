#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Content
{

// An expected digest of a file, as catalogs write it: "<algorithm>:<hex>" ("sha256:9f86…"), or bare hex
// of a SHA-256.
class ContentHash
{
public:
    // Nothing for a text that is not a known algorithm followed by hex of the algorithm's length.
    static std::optional<ContentHash> Parse(std::string_view text);

    const std::string& Algorithm() const { return _algorithm; }
    const std::string& Hex() const { return _hex; }
    std::string ToString() const { return _algorithm + ":" + _hex; }

    bool Matches(std::span<const std::uint8_t> bytes) const;
    // Reads the whole file; false also when it cannot be read.
    bool MatchesFile(const std::filesystem::path& path) const;
    bool MatchesHex(std::string_view hex) const { return hex == _hex; }

    static std::string HexOf(std::string_view algorithm, std::span<const std::uint8_t> bytes);
    // Throws ContentException when the file cannot be read.
    static std::string HexOfFile(std::string_view algorithm, const std::filesystem::path& path);

private:
    ContentHash(std::string algorithm, std::string hex)
        : _algorithm(std::move(algorithm)), _hex(std::move(hex))
    {
    }

    std::string _algorithm;
    std::string _hex;
};

} // namespace Vantrel::Platform::Content
