#include "backend/grpc/ChannelAddress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{
namespace
{

struct AcceptedAddress
{
    std::string url;
    bool secure;
    std::string target;
};

class ChannelAddressAccepted : public ::testing::TestWithParam<AcceptedAddress>
{
};

TEST_P(ChannelAddressAccepted, GivesTheTransportAndTheTarget)
{
    const auto& row = GetParam();
    const ChannelAddress address = ChannelAddress::Parse(row.url);
    EXPECT_EQ(address.IsSecure(), row.secure);
    EXPECT_EQ(address.Target(), row.target);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ChannelAddressAccepted,
    ::testing::Values(AcceptedAddress{"https://frontend.example.com:8100", true, "frontend.example.com:8100"},
                      AcceptedAddress{"https://frontend.example.com", true, "frontend.example.com:443"},
                      AcceptedAddress{"https://frontend.example.com:8100/", true,
                                      "frontend.example.com:8100"},
                      AcceptedAddress{"HTTPS://Frontend.Example.COM:8300", true, "frontend.example.com:8300"},
                      AcceptedAddress{"https://10.20.30.40:8300", true, "10.20.30.40:8300"},
                      AcceptedAddress{"http://127.0.0.1:8100", false, "127.0.0.1:8100"},
                      AcceptedAddress{"http://127.45.0.9:8100/", false, "127.45.0.9:8100"},
                      AcceptedAddress{"http://localhost:8300", false, "localhost:8300"},
                      AcceptedAddress{"http://127.0.0.1", false, "127.0.0.1:80"},
                      AcceptedAddress{"http://[::1]:8100", false, "[::1]:8100"}));

class ChannelAddressRefused : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ChannelAddressRefused, NamesTheAddress)
{
    const std::string url = GetParam();
    try
    {
        ChannelAddress::Parse(url);
        ADD_FAILURE() << url << " was taken";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("\"" + url + "\""), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ChannelAddressRefused,
    ::testing::Values(
        // Plaintext to another machine.
        "http://10.0.0.5:8100", "http://frontend.example.com:8100", "http://127.0.0.1.example.com:8100",
        "http://[2001:db8::1]:8100", "http://0.0.0.0:8100",
        // Not an http(s) URL.
        "", "127.0.0.1:8100", "ftp://127.0.0.1:21", "dns:///127.0.0.1:8100", "unix:/tmp/socket",
        // Malformed host or port.
        "https://", "https://:8100", "https://host:", "https://host:0", "https://host:65536",
        "https://host:80a", "https://host name:8100", "https://[::1:8100", "https://[not-v6]:8100",
        // More than a host and a port.
        "https://host:8100/frontend", "https://user@host:8100", "https://host:8100?x=1"));

} // namespace
} // namespace Vantrel::Engine
