#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Content
{

// A running digest of bytes (OpenSSL), fed piece by piece while a file is written or read.
class ContentHasher
{
public:
    // An algorithm OpenSSL knows by name ("sha256", "sha1", "md5"); throws ContentException otherwise.
    explicit ContentHasher(std::string_view algorithm);
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    static bool IsKnownAlgorithm(std::string_view algorithm);

    void Update(std::span<const std::uint8_t> bytes);
    void Update(const void* data, std::size_t size);
    // The digest in lower-case hex; the hasher is spent afterwards.
    std::string FinishHex();

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

} // namespace Vantrel::Platform::Content
