#pragma once

namespace Vantrel::Platform::Net
{

// Why a client could not join a session.
enum class NetConnectFailedReason
{
    Timeout = 1,    // no server answered
    ServerFull = 2, // the session has its maximum of players
    ServerRefused =
        3, // the server refused the peer (closed session, wrong session or version, refused request)
};

const char* NetConnectFailedReasonName(NetConnectFailedReason reason);

} // namespace Vantrel::Platform::Net
