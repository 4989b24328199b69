/*
 * Turns a session's shutdown reason into the sentence a user reads, and tells whether that reason
 * is to be shown at all.
 */
#include "session/launcher/ShutdownTexts.h"

#include "session/game/GameShutdownReasons.h"

namespace Vantrel::Engine
{

using Platform::Net::ShutdownReason;

std::string ShutdownTexts::TextOf(ShutdownReason reason)
{
    // This value is the game's own and has no case in the switch, where default would return only
    // its code as text.
    if (reason == ShutdownReason_GameAlreadyRunning)
    {
        return "Game in this room already started!";
    }
    switch (reason)
    {
    case ShutdownReason::Ok:
        return "User terminated network session!";
    case ShutdownReason::Error:
        return "Unknown network error!";
    case ShutdownReason::IncompatibleConfiguration:
        return "This room already exist in a different game mode!";
    case ShutdownReason::ServerInRoom:
        return "There is already a server/host in this room";
    case ShutdownReason::DisconnectedByPluginLogic:
        return "The network session was ended by the server.";
    case ShutdownReason::CloudTimeout:
        return "The network service timed out.";
    default:
        // The reason's name, or its code as text for the game's own ones ("101").
        return Platform::Net::ShutdownReasonName(reason);
    }
}

bool ShutdownTexts::IsShownFor(ShutdownReason reason)
{
    // The two checks are independent: Ok still has a text in TextOf, although nothing is shown for
    // it.
    return reason != ShutdownReason::Ok && reason != ShutdownReason_ReturnToLobby;
}

} // namespace Vantrel::Engine
