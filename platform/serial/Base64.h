#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Serial
{

// Standard Base64 with padding (RFC 4648 alphabet).
class Base64
{
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text is not padded Base64.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace Vantrel::Platform::Serial
