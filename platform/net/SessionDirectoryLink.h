#pragma once

#include "platform/net/NetAddress.h"

#include <map>
#include <optional>
#include <string>

namespace Vantrel::Platform::Net
{

// How sessions over ENet are found by name: the session directory service and a deployment's static
// entries, which are looked up before the directory.
struct SessionDirectoryLink
{
    // The directory service; none: only the static entries.
    std::optional<NetAddress> Directory;
    // Session names served at fixed addresses.
    std::map<std::string, NetAddress> StaticEntries;
    // A server's address as its clients reach it: this host and the port it listens on.
    std::string AdvertisedHost = "127.0.0.1";
};

} // namespace Vantrel::Platform::Net
