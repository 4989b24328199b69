/*
 * Takes a service URL apart into scheme, host and port, and throws through Refuse at the first
 * thing that does not fit. Parse strips the scheme, then a trailing slash, then splits host from
 * port, and tests a plaintext host with IsLoopbackHost only at the end, when the host is known and
 * lowercased. Target joins the stored parts again for gRPC.
 */
#include "backend/grpc/ChannelAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

[[noreturn]] void Refuse(std::string_view url, std::string_view why)
{
    throw std::invalid_argument("cannot open a channel to \"" + std::string(url) + "\": " + std::string(why));
}

bool IsHostCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_';
}

std::string Lower(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

ChannelAddress ChannelAddress::Parse(std::string_view url)
{
    ChannelAddress address;
    std::string_view rest;
    const std::string lowered = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    if (lowered.rfind("https://", 0) == 0)
    {
        address._secure = true;
        rest = url.substr(8);
    }
    else if (lowered.rfind("http://", 0) == 0)
    {
        rest = url.substr(7);
    }
    else
    {
        Refuse(url, "the address is not an http:// or https:// URL");
    }

    // One optional trailing slash; no path, query, fragment or user part.
    if (!rest.empty() && rest.back() == '/')
    {
        rest.remove_suffix(1);
    }
    if (rest.find_first_of("/?#@ ") != std::string_view::npos)
    {
        Refuse(url, "the address has more than a host and a port");
    }

    std::string_view host;
    std::string_view port;
    bool hasPort = false;
    if (!rest.empty() && rest.front() == '[')
    {
        const auto close = rest.find(']');
        if (close == std::string_view::npos)
        {
            Refuse(url, "the IPv6 host has no closing bracket");
        }
        host = rest.substr(1, close - 1);
        // For "[::1]:8080" close is 4, host becomes "::1" and after is ":8080".
        const auto after = rest.substr(close + 1);
        if (!after.empty())
        {
            if (after.front() != ':')
            {
                Refuse(url, "the host is followed by something other than a port");
            }
            port = after.substr(1);
            hasPort = true;
        }
        in6_addr parsed{};
        if (inet_pton(AF_INET6, std::string(host).c_str(), &parsed) != 1)
        {
            Refuse(url, "the bracketed host is not an IPv6 address");
        }
    }
    else
    {
        // Without a colon substr takes the whole rest as host. An IPv6 address without brackets,
        // such as "::1", splits at its first colon into an empty host and is refused below.
        const auto colon = rest.find(':');
        host = rest.substr(0, colon);
        if (colon != std::string_view::npos)
        {
            port = rest.substr(colon + 1);
            hasPort = true;
        }
        if (!std::all_of(host.begin(), host.end(), IsHostCharacter))
        {
            Refuse(url, "the host name holds characters a host name cannot");
        }
    }
    if (host.empty())
    {
        Refuse(url, "the address has no host");
    }

    address._port = address._secure ? 443 : 80;
    if (hasPort)
    {
        int value = 0;
        // from_chars stops at the first character that is no digit, so end must reach the end of
        // the port: "80a" fails that test, and a number too large for int sets error. A colon with
        // nothing after it is refused too and does not fall back to the default port.
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 1 ||
            value > 65535)
        {
            Refuse(url, "the port is not a number from 1 to 65535");
        }
        address._port = value;
    }
    address._host = Lower(host);

    if (!address._secure && !IsLoopbackHost(address._host))
    {
        Refuse(url, "plaintext http:// is only allowed to this machine; use https://");
    }
    return address;
}

std::string ChannelAddress::Target() const
{
    // A colon can only come from a bracketed IPv6 host, because IsHostCharacter turns it down in
    // other hosts.
    const bool ipv6 = _host.find(':') != std::string::npos;
    return (ipv6 ? "[" + _host + "]" : _host) + ":" + std::to_string(_port);
}

bool ChannelAddress::IsLoopbackHost(std::string_view host)
{
    const std::string lowered = Lower(host);
    if (lowered == "localhost")
    {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, lowered.c_str(), &v4) == 1)
    {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, lowered.c_str(), &v6) == 1)
    {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

} // namespace Vantrel::Engine
