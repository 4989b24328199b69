/*
 * Computes MD5 digests through an OpenSSL context that lives as long as the object. The
 * constructor starts the digest, Update may follow any number of times, and a successful Final
 * closes it, after which both throw std::logic_error. The static helpers run that sequence on a
 * local object, over a span or over a file read in blocks, and the Base64 forms encode the result.
 */
#include "platform/serial/Md5.h"

#include "platform/serial/Base64.h"

#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vantrel::Platform::Serial
{

struct Md5::Context
{
    EVP_MD_CTX* Handle = EVP_MD_CTX_new();
    // EVP_MD_CTX_free accepts null, so this also holds when the allocation failed and the
    // constructor throws.
    ~Context() { EVP_MD_CTX_free(Handle); }
};

Md5::Md5() : _context(std::make_unique<Context>())
{
    if (_context->Handle == nullptr || EVP_DigestInit_ex(_context->Handle, EVP_md5(), nullptr) != 1)
    {
        throw std::runtime_error("MD5 digest is not available");
    }
}

// Defined here because unique_ptr needs the complete Context to delete it, and the header only
// declares it.
Md5::~Md5() = default;

void Md5::Update(std::span<const std::uint8_t> bytes)
{
    if (_done)
    {
        throw std::logic_error("MD5 digest already ended");
    }
    if (!bytes.empty() && EVP_DigestUpdate(_context->Handle, bytes.data(), bytes.size()) != 1)
    {
        throw std::runtime_error("MD5 digest update failed");
    }
}

Md5::Digest Md5::Final()
{
    if (_done)
    {
        throw std::logic_error("MD5 digest already ended");
    }
    Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(_context->Handle, digest.data(), &size) != 1 || size != digest.size())
    {
        throw std::runtime_error("MD5 digest failed");
    }
    // Set only after success, so a failed Final leaves the object not marked as ended.
    _done = true;
    return digest;
}

Md5::Digest Md5::Of(std::span<const std::uint8_t> bytes)
{
    Md5 md5;
    md5.Update(bytes);
    return md5.Final();
}

Md5::Digest Md5::OfFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw std::filesystem::filesystem_error("cannot open file for reading", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    Md5 md5;
    std::vector<char> buffer(64 * 1024);
    while (in)
    {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The last read usually comes up short and sets the fail state, yet its bytes count: a
        // file of 100000 bytes arrives as 65536 and then 34464. They are therefore fed before the
        // loop tests the stream again.
        md5.Update(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), got));
    }
    // Reaching the end sets eof and fail as well, so only bad() tells a real read error from a
    // normal finish.
    if (in.bad())
    {
        throw std::filesystem::filesystem_error("cannot read file", path,
                                                std::make_error_code(std::errc::io_error));
    }
    return md5.Final();
}

// Encodes the 16 raw digest bytes, not their hexadecimal text.
std::string Md5::Base64Of(std::span<const std::uint8_t> bytes)
{
    const Digest digest = Of(bytes);
    return Base64::Encode(digest);
}

std::string Md5::Base64OfFile(const std::filesystem::path& path)
{
    const Digest digest = OfFile(path);
    return Base64::Encode(digest);
}

} // namespace Vantrel::Platform::Serial
