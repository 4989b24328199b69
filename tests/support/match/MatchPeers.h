#pragma once

// The peers of a match in this process and what a test reads of them: the state authority (`_server`,
// Host or Server) and its clients, each peer's copies of the game manager and of the match's phase and
// sync managers, the phases every peer has entered, and the problems logged.

#include "match/core/modes/GamePhase.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/phases/GamePhaseStateMachine.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "tests/session/support/SessionTestSupport.h"
#include "tests/support/match/PhaseEntries.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class MatchPeers : public LoopbackPeers
{
protected:
    bool PhaseEverywhere(GamePhase phase)
    {
        return std::all_of(_clients.begin(), _clients.end(),
                           [&](NetworkRunner* r) { return Phases(*r).CurrentPhase() == phase; }) &&
               Phases(*_server).CurrentPhase() == phase;
    }

    // Steps until every peer has entered the phase (its Enter has begun and the change event was raised).
    int StepUntilEntered(GamePhase phase, int maxFrames = 60 * 60)
    {
        return StepUntil(
            [&]
            {
                for (NetworkRunner* runner : Peers())
                {
                    GamePhaseManager& phases = Phases(*runner);
                    if (phases.CurrentPhase() != phase || phases.CurrentPhaseState() == nullptr ||
                        phases.CurrentPhaseState()->GamePhase() != phase ||
                        phases.CurrentPhaseState()->Runner() == nullptr)
                    {
                        return false;
                    }
                }
                return entered[phase] >= static_cast<int>(Peers().size());
            },
            maxFrames);
    }

    // The errors and warnings logged, without the runner's notice of an animator trigger its controller
    // lacks (its movement sets "Idle", which the runners' controller has as a flag only).
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> found;
        for (const std::string& line : *_errors)
        {
            if (line.find(" has no trigger \"") == std::string::npos)
            {
                found.push_back(line);
            }
        }
        return found;
    }
    static std::string First(const std::vector<std::string>& lines)
    {
        return lines.empty() ? std::string() : lines.front();
    }

    std::size_t Humans() const
    {
        std::size_t count = 0;
        for (NetworkRunner* runner : Peers())
        {
            count += runner->IsPlayer() ? 1 : 0;
        }
        return count;
    }

    std::vector<NetworkRunner*> Peers() const
    {
        std::vector<NetworkRunner*> all{_server};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }

    std::vector<PlayerRef> HumanRefs() const
    {
        std::vector<PlayerRef> refs;
        for (NetworkRunner* runner : Peers())
        {
            if (runner->IsPlayer())
            {
                refs.push_back(runner->LocalPlayer());
            }
        }
        return refs;
    }

    GameManager& Game(NetworkRunner& runner) { return *On<GameManager>(runner, _gameId); }
    GamePhaseManager& Phases(NetworkRunner& runner) { return *On<GamePhaseManager>(runner, _matchId); }
    CountdownSyncManager& Countdown(NetworkRunner& runner)
    {
        return *On<CountdownSyncManager>(runner, _matchId);
    }
    InGameRoundResultSyncManager& RoundResults(NetworkRunner& runner)
    {
        return *On<InGameRoundResultSyncManager>(runner, _matchId);
    }
    InGameRaceResultSyncManager& RaceResults(NetworkRunner& runner)
    {
        return *On<InGameRaceResultSyncManager>(runner, _matchId);
    }

    NetworkRunner* _server = nullptr;
    std::vector<NetworkRunner*> _clients;
    Platform::Net::NetworkId _gameId;
    Platform::Net::NetworkId _matchId;
    // How many peers have entered each phase (every peer's entry raises one change event in this process).
    std::map<GamePhase, int> entered;
    PhaseEntries _entries{entered};
};

} // namespace Vantrel::Engine::Testing
