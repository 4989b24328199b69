#pragma once

namespace Vantrel::Engine
{

// The host-side start operations of a connected player's record, used by the session launcher's start
// commands.
class ILobbyGameStarter
{
public:
    virtual ~ILobbyGameStarter() = default;

    // Starts the game with the players of the own lobby (a call to every peer).
    virtual void RPC_StartGameInLobby() = 0;
    // Starts a game of the local player with generated bots.
    virtual void StartSingleGameWithBot() = 0;
};

} // namespace Vantrel::Engine
