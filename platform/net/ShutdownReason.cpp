/*
 * Turns a shutdown reason into text for messages, by name where the enum lists it and by number
 * otherwise.
 */
#include "platform/net/ShutdownReason.h"

namespace Vantrel::Platform::Net
{

std::string ShutdownReasonName(ShutdownReason reason)
{
    // There is no default case, so compilers that check switches over enums can point out a reason
    // added to the enum but not here. Such a reason would still come out as its number.
    switch (reason)
    {
    case ShutdownReason::Ok:
        return "Ok";
    case ShutdownReason::Error:
        return "Error";
    case ShutdownReason::IncompatibleConfiguration:
        return "IncompatibleConfiguration";
    case ShutdownReason::ServerInRoom:
        return "ServerInRoom";
    case ShutdownReason::DisconnectedByPluginLogic:
        return "DisconnectedByPluginLogic";
    case ShutdownReason::GameClosed:
        return "GameClosed";
    case ShutdownReason::GameNotFound:
        return "GameNotFound";
    case ShutdownReason::MaxCcuReached:
        return "MaxCcuReached";
    case ShutdownReason::InvalidRegion:
        return "InvalidRegion";
    case ShutdownReason::GameIdAlreadyExists:
        return "GameIdAlreadyExists";
    case ShutdownReason::GameIsFull:
        return "GameIsFull";
    case ShutdownReason::InvalidAuthentication:
        return "InvalidAuthentication";
    case ShutdownReason::CustomAuthenticationFailed:
        return "CustomAuthenticationFailed";
    case ShutdownReason::AuthenticationTicketExpired:
        return "AuthenticationTicketExpired";
    case ShutdownReason::CloudTimeout:
        return "CloudTimeout";
    case ShutdownReason::ConnectionTimeout:
        return "ConnectionTimeout";
    case ShutdownReason::ConnectionRefused:
        return "ConnectionRefused";
    case ShutdownReason::InvalidArguments:
        return "InvalidArguments";
    case ShutdownReason::AlreadyRunning:
        return "AlreadyRunning";
    case ShutdownReason::ProtocolError:
        return "ProtocolError";
    case ShutdownReason::TooManyMessages:
        return "TooManyMessages";
    }
    // Reached by values outside the list, which the enum can hold because its underlying type is
    // fixed as std::int32_t. A game's 101 matches no case and comes out as "101", while 10 has
    // already returned "GameIsFull" above.
    return std::to_string(static_cast<std::int32_t>(reason));
}

} // namespace Vantrel::Platform::Net
