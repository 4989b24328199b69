#pragma once

namespace Vantrel::Platform::Net
{

// Why a client could not join a session.
enum class NetConnectFailedReason
{
    Timeout = 1,         // no server answered
    ServerFull = 2,      // the session has its maximum of players
    ServerRefused = 3,   // the server refused the peer (a closed session, a refused request)
    ProtocolVersion = 4, // the server speaks another protocol version
    WrongSession = 5,    // the server serves no session of that name and region
};

const char* NetConnectFailedReasonName(NetConnectFailedReason reason);

} // namespace Vantrel::Platform::Net
