#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// A backend service URL taken apart for a channel: "https://host[:port][/]" is a TLS channel (port 443 when
// none is given), "http://host[:port][/]" a plaintext one, allowed only to this machine (127.0.0.0/8,
// "localhost", "::1"). Anything else is refused with std::invalid_argument naming the address.
class ChannelAddress
{
public:
    static ChannelAddress Parse(std::string_view url);

    bool IsSecure() const { return _secure; }
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }
    // The gRPC target, "host:port" ("[::1]:port" for an IPv6 host).
    std::string Target() const;

    // Whether a host name or address names this machine.
    static bool IsLoopbackHost(std::string_view host);

private:
    bool _secure = false;
    std::string _host;
    int _port = 0;
};

} // namespace Vantrel::Engine
