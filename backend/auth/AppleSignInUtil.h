#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// The nonce helpers of an Apple ID sign-in. Nonces are secrets: never logged.
class AppleSignInUtil
{
public:
    AppleSignInUtil() = delete;

    // The 64 characters a raw nonce is made of (the digits, the letters but the capital W, "-", "." and "_").
    static constexpr std::string_view NonceAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

    // `length` characters of NonceAlphabet from the system's cryptographic random source. Throws
    // std::invalid_argument("Expected nonce to have positive length") for a length below 1.
    static std::string GenerateRandomString(int length);
    // SHA-256 of the raw nonce's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
};

} // namespace Vantrel::Engine
