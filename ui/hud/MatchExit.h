#pragma once

namespace Vantrel::UI
{

class HudPeer;

// Leaving a match for the lobby from its end screens, for a HUD's peer: the player registry
// emptied, the phase machine put into None, the networked session ended with the ordinary shutdown reason
// while its runner still runs.
class MatchExit
{
public:
    MatchExit() = delete;

    // Ends the session when it still runs, then asks for the lobby scene in every case (the result screen).
    static void EndSessionAndGoToLobby(const HudPeer& peer);
    // Ends the session when it still runs, which returns to the lobby; asks for the lobby scene only when
    // there is no session left to end (the leaderboard).
    static void EndSessionOrGoToLobby(const HudPeer& peer);

private:
    // Empties the registry and puts the phases into None; true when a running session was ended.
    static bool Leave(const HudPeer& peer);
    static void AskForLobby();
};

} // namespace Vantrel::UI
