#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Net
{

// A UDP address: host name or numeric address, and port.
struct NetAddress
{
    static constexpr std::uint16_t kDefaultPort = 27015;

    std::string Host = "127.0.0.1";
    std::uint16_t Port = kDefaultPort;

    // "host:port" or "host" (default port); empty when the text is not an address.
    static std::optional<NetAddress> Parse(std::string_view text);
    std::string ToString() const { return Host + ":" + std::to_string(Port); }
    bool operator==(const NetAddress&) const = default;
};

} // namespace Vantrel::Platform::Net
