#pragma once

namespace Vantrel::UI
{

// Leaving a match for the lobby from its end screens, in the peer now in scope: the player registry
// emptied, the phase machine put into None, the networked session ended with the ordinary shutdown reason
// while its runner still runs.
class MatchExit
{
public:
    MatchExit() = delete;

    // Ends the session when it still runs, then asks for the lobby scene in every case (the result screen).
    static void EndSessionAndGoToLobby();
    // Ends the session when it still runs, which returns to the lobby; asks for the lobby scene only when
    // there is no session left to end (the leaderboard).
    static void EndSessionOrGoToLobby();

private:
    // Empties the registry and puts the phases into None; true when a running session was ended.
    static bool Leave();
    static void AskForLobby();
};

} // namespace Vantrel::UI
