#pragma once

#include "platform/engine/NetworkReachability.h"

namespace Vantrel::Platform
{

// Reads the machine's network interfaces.
class NetworkInterfaces
{
public:
    NetworkInterfaces() = delete;

    // ReachableViaLocalAreaNetwork when an interface other than the loopback is up and running with an IPv4
    // or IPv6 address; NotReachable otherwise (also when the interfaces cannot be read).
    static NetworkReachability Reachability();
};

} // namespace Vantrel::Platform
