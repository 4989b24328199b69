/*
 * Splits address text at its last colon, so "localhost:7777" gives host "localhost" and port 7777,
 * while plain "localhost" keeps the default port 27015.
 */
#include "platform/net/NetAddress.h"

#include <charconv>

namespace Vantrel::Platform::Net
{

std::optional<NetAddress> NetAddress::Parse(std::string_view text)
{
    NetAddress address;
    const auto colon = text.rfind(':');
    std::string_view host = text;
    if (colon != std::string_view::npos)
    {
        host = text.substr(0, colon);
        const std::string_view port = text.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end check refuses trailing characters such as "80x"; the upper limit keeps 70000
        // from narrowing to 4464 in the cast below.
        if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
        {
            return std::nullopt;
        }
        address.Port = static_cast<std::uint16_t>(value);
    }
    if (host.empty())
    {
        return std::nullopt;
    }
    address.Host = std::string(host);
    return address;
}

} // namespace Vantrel::Platform::Net
