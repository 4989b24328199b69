#pragma once

#include "PeerStepClock.h"
#include "tests/support/match/LoopbackMatch.h"

#include <filesystem>
#include <memory>

namespace Vantrel::Bench
{

// The measured match: a dedicated server with its clients and racing bots over the loopback (50 ms each
// way, 5 % loss) on the largest official level in the level's own mode, with a clock on each peer's part
// of the frame. Open gets it to the start of its loading; Race takes it on to its running phase.
class RacingMatch
{
public:
    // With `clientsWatchOnly` the clients have no runners (every runner is a bot's, and every runner
    // races); else each client has one, which stands at the start as nobody steers it.
    RacingMatch(int clients, int bots, bool clientsWatchOnly = false);

    // The level read and placed on every client, then built on the server; every peer in Loading.
    void Open();
    // The runners spawned and the countdown run: every peer racing.
    void Race();

    Engine::Testing::LoopbackMatch& Match() { return *_match; }
    PeerStepClock& Clock() { return *_clock; }
    const std::filesystem::path& LevelFile() const { return _file; }
    int Clients() const { return _clients; }

    // The level record as the level reader gives it.
    std::shared_ptr<Engine::UserLevelEditor::UserLevelData> ReadLevel() const;

private:
    int _clients;
    int _bots;
    bool _clientsWatchOnly;
    std::filesystem::path _file;
    std::unique_ptr<Engine::Testing::LoopbackMatch> _match;
    std::unique_ptr<PeerStepClock> _clock;
};

} // namespace Vantrel::Bench
