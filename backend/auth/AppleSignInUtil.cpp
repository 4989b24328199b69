/*
 * Makes the random raw nonce of a sign-in and the hexadecimal SHA-256 text derived from it.
 */
#include "backend/auth/AppleSignInUtil.h"

#include "platform/services/SecureRandom.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Vantrel::Engine
{

std::string AppleSignInUtil::GenerateRandomString(int length)
{
    // Checked before the cast below, which would turn -1 into a huge unsigned size.
    if (length < 1)
    {
        throw std::invalid_argument("Expected nonce to have positive length");
    }
    return Platform::Services::SecureRandom::Text(static_cast<std::size_t>(length), NonceAlphabet);
}

std::string AppleSignInUtil::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // EVP_Digest returns 1 on success and writes the digest's length, 32 for SHA-256, into size.
    if (EVP_Digest(rawNonce.data(), rawNonce.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i)
    {
        // High half first: byte 0xa7 becomes "a7".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

} // namespace Vantrel::Engine
