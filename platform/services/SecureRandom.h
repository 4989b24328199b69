#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Services
{

// Text drawn from the operating system's cryptographic random source, for identifiers and tokens.
class SecureRandom
{
public:
    SecureRandom() = delete;

    static constexpr std::string_view Base62 =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // `length` characters of `alphabet` (1 to 256 characters), each equally likely. Throws
    // std::runtime_error when the random source fails.
    static std::string Text(std::size_t length, std::string_view alphabet = Base62);
};

} // namespace Vantrel::Platform::Services
