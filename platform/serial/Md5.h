#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Vantrel::Platform::Serial
{

// MD5 digest, fed in pieces (OpenSSL underneath). Used to compare level files with their stored copies; it is
// a checksum here, not a security measure.
class Md5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(std::span<const std::uint8_t> bytes);
    // Ends the digest; the object cannot be fed afterwards.
    Digest Final();

    static Digest Of(std::span<const std::uint8_t> bytes);
    // Streams the file; throws std::filesystem::filesystem_error when it cannot be opened or read.
    static Digest OfFile(const std::filesystem::path& path);
    // The digest as Base64 text (24 characters), the form cloud storage reports.
    static std::string Base64Of(std::span<const std::uint8_t> bytes);
    static std::string Base64OfFile(const std::filesystem::path& path);

private:
    struct Context;
    std::unique_ptr<Context> _context;
    bool _done = false;
};

} // namespace Vantrel::Platform::Serial
