#pragma once

#include "platform/net/NetAddress.h"

#include <string>

namespace Vantrel::Platform::Net
{

// Where a server listens or a client connects: the session's region and name (the in-memory loopback finds
// sessions by these) and a UDP address (ENet uses it; a server binds the port on every interface unless the
// host is given).
struct TransportEndpoint
{
    std::string Region;
    std::string SessionName;
    NetAddress Address;
};

} // namespace Vantrel::Platform::Net
