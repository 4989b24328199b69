/*
 * Turns a connect failure reason into fixed text; the strings are literals, so callers never free
 * them.
 */
#include "platform/net/NetConnectFailedReason.h"

namespace Vantrel::Platform::Net
{

const char* NetConnectFailedReasonName(NetConnectFailedReason reason)
{
    switch (reason)
    {
    case NetConnectFailedReason::Timeout:
        return "Timeout";
    case NetConnectFailedReason::ServerFull:
        return "ServerFull";
    case NetConnectFailedReason::ServerRefused:
        return "ServerRefused";
    case NetConnectFailedReason::ProtocolVersion:
        return "ProtocolVersion";
    case NetConnectFailedReason::WrongSession:
        return "WrongSession";
    }
    // Reached only by a value outside the enumerators, such as a cast 0.
    return "Unknown";
}

} // namespace Vantrel::Platform::Net
