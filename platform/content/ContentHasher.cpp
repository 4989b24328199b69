/*
 * Wraps an OpenSSL digest context as a one-way sequence: the constructor starts it, Update feeds
 * it any number of times, and FinishHex ends it. The finished flag enforces that order, so a later
 * Update or second FinishHex throws. OpenSSL failures surface as ContentException.
 */
#include "platform/content/ContentHasher.h"

#include "platform/content/ContentException.h"

#include <openssl/evp.h>

#include <string>

namespace Vantrel::Platform::Content
{

// Owns the OpenSSL context. The constructor of ContentHasher may throw after allocating it; the
// unique_ptr member is already built by then, so this destructor still runs and frees it. The null
// test covers a throw before the allocation.
struct ContentHasher::Context
{
    EVP_MD_CTX* context = nullptr;
    bool finished = false;

    ~Context()
    {
        if (context != nullptr)
        {
            EVP_MD_CTX_free(context);
        }
    }
};

bool ContentHasher::IsKnownAlgorithm(std::string_view algorithm)
{
    return !algorithm.empty() && EVP_get_digestbyname(std::string(algorithm).c_str()) != nullptr;
}

ContentHasher::ContentHasher(std::string_view algorithm) : _context(std::make_unique<Context>())
{
    const EVP_MD* digest = EVP_get_digestbyname(std::string(algorithm).c_str());
    if (digest == nullptr)
    {
        throw ContentException("Unknown hash algorithm '" + std::string(algorithm) + "'");
    }
    _context->context = EVP_MD_CTX_new();
    if (_context->context == nullptr || EVP_DigestInit_ex(_context->context, digest, nullptr) != 1)
    {
        throw ContentException("Cannot start a " + std::string(algorithm) + " digest");
    }
}

// Defined here because unique_ptr needs the complete Context to delete it, and the header just
// declares that type.
ContentHasher::~ContentHasher() = default;

void ContentHasher::Update(std::span<const std::uint8_t> bytes)
{
    Update(bytes.data(), bytes.size());
}

void ContentHasher::Update(const void* data, std::size_t size)
{
    if (_context->finished)
    {
        throw ContentException("The digest was already finished");
    }
    // An empty span may carry a null pointer, so zero bytes are accepted without calling OpenSSL.
    if (size > 0 && EVP_DigestUpdate(_context->context, data, size) != 1)
    {
        throw ContentException("Digest update failed");
    }
}

std::string ContentHasher::FinishHex()
{
    if (_context->finished)
    {
        throw ContentException("The digest was already finished");
    }
    // EVP_MAX_MD_SIZE fits the largest digest; length receives the bytes really written, and the
    // loop below reads no further.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_context->context, digest, &length) != 1)
    {
        throw ContentException("Digest final failed");
    }
    _context->finished = true;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half first: the byte 0x9f becomes '9', then 'f'.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

} // namespace Vantrel::Platform::Content
