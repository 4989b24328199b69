#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Net
{

// Why a runner shut down. The library's own reasons are listed; any other value (the game's own codes, such
// as 100 and 101) is passed through unchanged, from the peer that shut the session down to every peer.
enum class ShutdownReason : std::int32_t
{
    Ok = 0,                        // normal end
    Error = 1,                     // an unexpected failure
    IncompatibleConfiguration = 2, // the session exists with other settings
    ServerInRoom = 3,              // a server or host already runs a session of that name
    DisconnectedByPluginLogic = 4, // the server ended this peer's connection
    GameClosed = 5,                // the session is closed to new players
    GameNotFound = 6,              // no session of that name
    MaxCcuReached = 7,             // the service has no room for more peers
    InvalidRegion = 8,
    GameIdAlreadyExists = 9,
    GameIsFull = 10,                  // the session has its maximum of players
    InvalidAuthentication = 11,       // the connect request was refused
    CustomAuthenticationFailed = 12,  // a connect-request listener refused the peer
    AuthenticationTicketExpired = 13, // not used by the library itself
    CloudTimeout = 14,                // the networking service did not answer in time
    ConnectionTimeout = 15,           // the connection to the server was lost
    ConnectionRefused = 16,           // the server refused the connection
    InvalidArguments = 17,            // StartGame was given unusable settings
    AlreadyRunning = 18,              // StartGame on a runner that already runs
    ProtocolError = 19,               // the peer sent data that could not be read
    TooManyMessages = 20,             // the peer sent far more than the flood limits allow
};

// The reason's name ("Ok", "GameIsFull", ...), or its number as text for a value the library does not name
// ("101").
std::string ShutdownReasonName(ShutdownReason reason);

} // namespace Vantrel::Platform::Net
