/*
 * Takes one loopback match from construction through Open to Race, in that order, with the clock's
 * first marks registered before a peer starts.
 */
#include "RacingMatch.h"

#include "LargestOfficialLevel.h"
#include "tests/support/match/MatchLevelFile.h"

namespace Vantrel::Bench
{

using Engine::Testing::LoopbackMatch;
using Engine::Testing::MatchLevelFile;

// The clock is built from the match's engine, so _match must stay declared before _clock; the
// clock is then also destroyed first.
RacingMatch::RacingMatch(int clients, int bots, bool clientsWatchOnly)
    : _clients(clients), _bots(bots), _clientsWatchOnly(clientsWatchOnly), _file(LargestOfficialLevel()),
      _match(std::make_unique<LoopbackMatch>()), _clock(std::make_unique<PeerStepClock>(_match->GetEngine()))
{
    // Set before Open starts the peers, so each start adds its closing marks.
    _match->onPeerStarted = [this](Platform::Net::NetworkRunner&) { _clock->PeerStarted(); };
}

std::shared_ptr<Engine::UserLevelEditor::UserLevelData> RacingMatch::ReadLevel() const
{
    return MatchLevelFile::Read(_file);
}

void RacingMatch::Open()
{
    auto level = ReadLevel();
    _match->Open(Platform::Net::GameMode::Server, _clients, _bots, level->ModeType, {0.05, 0.0, 0.05},
                 _clientsWatchOnly);
    _match->BuildClientLevels(level);
    // The server gets the record of a second read, not the one handed to the clients.
    _match->BuildAuthorityLevel(ReadLevel());
    _match->EnterLoading();
}

void RacingMatch::Race()
{
    _match->SpawnRunners();
    _match->StepUntilEntered(Engine::GamePhase::Running);
}

} // namespace Vantrel::Bench
