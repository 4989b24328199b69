/*
 * Runs a race from start to finish. Enter waits for the base entry, then hands out control, sends
 * the start events and opens the time recordings. Process checks the time-attack limit, then
 * whether enough players remain on a dedicated server, then whether the round is over; it asks for
 * POTG or GameResult itself or goes through RoundOver to RoundResult. _stopProcessing is set once
 * an ending is chosen, so later ticks do not choose again, and the next Enter clears it. Exit
 * stores the server's records before it first waits, then takes control away.
 */
#include "modes/phases/RunningPhase.h"

#include "data/tables/DataManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/world/DeadZoneEvent.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "modes/GameModeManager.h"
#include "modes/MatchMetrics.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/records/GamePlayDataManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"
#include "skills/SkillTriggerEvent.h"

#include <string>

namespace Vantrel::Engine
{

namespace
{

constexpr const char* LogTag = "RunningPhase";

// Without a mode manager the mode counts as Main, so the checks on lives and on remaining agents
// still apply.
Data::ModeType CurrentMode()
{
    const IGameModeManager* modes = IGameModeManager::Instance();
    return modes != nullptr ? modes->Mode() : Data::ModeType::Main;
}

void Record(Platform::Net::PlayerRef player, Data::MissionType type, MissionRecord record)
{
    GamePlayDataManager::Instance().UpdateGamePlayData(player, type, record);
}

} // namespace

Platform::Task<void> RunningPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<RunningPhase> self(this);
    Core::DebugPrint::Log(LogTag, "Enter at Tick " + std::to_string(runner.Tick().Raw));
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // Clears what an earlier ending set; left true, it would make Process return at once for the
    // whole round.
    _stopProcessing = false;
    // Taken once at the start, this count later tells IsRoundOver whether a tutorial began with a
    // single runner.
    _initialAgentCount = static_cast<std::int32_t>(AgentManager::AllAgents().size());
    Core::DebugPrint::Log(LogTag, "Enter: agent controllerable true with " +
                                      std::to_string(_initialAgentCount) + " agents");
    PhaseAgents::SetControllable(Runner(), true);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::StartTimer, Runner());
    CameraFollowerEvent::Trigger(CameraFollowerEvent::E::On, Runner());
    SkillTriggerEvent::Trigger(SkillTriggerEvent::E::StartCoolTime, Runner());
    if (GameModeManager::HasInstance())
    {
        GameModeManager::Current()->StartRunningPhase(Runner());
    }
    if (SessionRole::IsDedicatedServer(Runner()))
    {
        MatchMetrics::WriteRoundStart();
    }
    // Both recordings are opened under no player, since the winner is not known yet.
    // SaveGamePlayData stops them under the same key and credits the winner.
    GamePlayDataManager& records = GamePlayDataManager::Instance();
    const float now = GamePlayDataManager::Clock();
    records.Recording(Platform::Net::PlayerRef::None(), Data::MissionType::RoundWin,
                      Data::MissionMeasureType::Time, now);
    // GameWin is opened in the first round only, so its time runs across the rounds of the match,
    // while RoundWin is opened anew on each entry.
    Core::IGamePhaseManager* phases = Phases();
    if (phases != nullptr && phases->IsFirstRound())
    {
        records.Recording(Platform::Net::PlayerRef::None(), Data::MissionType::GameWin,
                          Data::MissionMeasureType::Time, now);
    }
    if (IGameManager* game = IGameManager::Instance())
    {
        game->SetRoundStart(IGameManager::Clock::now());
    }
    _timeAttackTimeOut = Data::DataManager::Instance().GetGamePlayConsts("timeattack_timeout", 0.0f);
}

void RunningPhase::Process()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (_stopProcessing || runner == nullptr)
    {
        return;
    }
    const Data::ModeType mode = CurrentMode();
    Core::IGamePhaseManager* phases = Phases();
    const bool headless = SessionRole::IsDedicatedServer(runner);
    if (mode == Data::ModeType::TimeAttack)
    {
        // RestartTimeAttack does not set _stopProcessing, so it is called again on each tick for
        // as long as the limit stays exceeded.
        if (IsTimeAttackTimeOut())
        {
            RestartTimeAttack();
        }
        if (headless)
        {
            // Bots alone do not keep a time attack going: two bots without a human end it, while
            // one human is enough to carry on.
            bool human = false;
            for (const IPlayer* player : PlayerManager::ActivePlayers())
            {
                human = human || !player->IsBot();
            }
            if (!human)
            {
                _stopProcessing = true;
                Platform::Debug::Log("No user left in TIMEATTACK headless mode; ending the game.");
                if (phases != nullptr)
                {
                    phases->ChangeState(Engine::GamePhase::GameResult);
                }
                return;
            }
        }
    }
    else if (headless && PlayerManager::ActivePlayerCount() <= 1)
    {
        // With one player or none there is nobody to race, so the match goes to POTG even if
        // rounds are left. The return keeps the round check below from asking for a second phase
        // in the same tick.
        _stopProcessing = true;
        Platform::Debug::Log("Not enough user left (" + std::to_string(PlayerManager::ActivePlayerCount()) +
                             ") headless mode; ending the game.");
        if (phases != nullptr)
        {
            phases->ChangeState(Engine::GamePhase::POTG);
        }
        return;
    }
    // Time attack is left out because a lone runner already makes IsRoundOver true.
    if (IsRoundOver() && mode != Data::ModeType::TimeAttack)
    {
        // The winner has to be stored before RoundOver runs, as that reads the id back from
        // IGameManager.
        if (const IAgent* first = PhaseAgents::FirstActivated())
        {
            IGameManager::SetRoundWinningPlayerIndex(first->PlayerRef().PlayerId());
        }
        // In round 2 of 3 with lives left, control goes to RoundOver; in round 3, or in round 2
        // with all lives spent in a mode of lives, it goes straight to POTG.
        if (phases != nullptr && (phases->IsLastRound() || NobodyLeftToRace(mode)))
        {
            _stopProcessing = true;
            phases->ChangeState(Engine::GamePhase::POTG);
        }
        else
        {
            RoundOver();
        }
    }
}

// Modes other than the two tested here give false, whatever lives their players have. In those
// two, a single player with a life is enough for false, and an empty player list gives true.
bool RunningPhase::NobodyLeftToRace(Data::ModeType mode)
{
    if (mode != Data::ModeType::Main && mode != Data::ModeType::FallingSky)
    {
        return false;
    }
    // When the last runners lose their last lives together, no one could start another round.
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (player->Life() > 0)
        {
            return false;
        }
    }
    return true;
}

bool RunningPhase::IsRoundOver() const
{
    if (Runner() == nullptr)
    {
        return false;
    }
    // A tutorial begun with several agents does not take this exit and ends like a normal round.
    if (_isInGameTutorialScenario && _initialAgentCount == 1)
    {
        return false;
    }
    // The whole registry is counted, not just this peer's agents. Zero agents, as when the last
    // two fall together, ends the round just as one does.
    return AgentManager::AllAgents().size() < 2;
}

bool RunningPhase::IsTimeAttackTimeOut() const
{
    const IGameManager* game = IGameManager::Instance();
    const float score = game != nullptr ? game->GetTimeAttackScore() : 0.0f;
    // With a limit of 300, a score of 299.5 leaves 0.5 and the run goes on; a score of 300 leaves
    // 0 and it is over. Without a game manager the score counts as 0, so a positive limit never
    // runs out.
    return _timeAttackTimeOut - score <= 0.0f;
}

void RunningPhase::RestartTimeAttack()
{
    if (Runner() == nullptr || !Runner()->IsServer())
    {
        return;
    }
    PhaseAgents::ForEach(Runner(),
                         [](IAgent& agent)
                         {
                             // Agents already dead are skipped, so the repeated calls from Process
                             // do not trigger OnDead for them again.
                             if (!agent.IsDead())
                             {
                                 agent.OnDead();
                             }
                         });
}

void RunningPhase::RoundOver()
{
    const std::int32_t winnerId = IGameManager::RoundWinningPlayerIndex();
    // A negative id means no winner: no win count or flag changes, but the phase change below is
    // still decided.
    if (winnerId >= 0)
    {
        if (IPlayer* winner = PlayerManager::GetPlayerFromID(winnerId))
        {
            winner->SetWinCount(static_cast<std::uint8_t>(winner->WinCount() + 1));
            // The flag is cleared for all active players first, so an earlier round's winner does
            // not keep it beside the new one.
            for (IPlayer* player : PlayerManager::ActivePlayers())
            {
                player->SetRoundWin(false);
            }
            winner->SetRoundWin(true);
            UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Win, winner->PlayerRef(),
                                                   0.0f);
        }
        else
        {
            Platform::Debug::LogError("RunningPhase: no player for the round winner " +
                                      std::to_string(winnerId));
        }
    }
    // In the crown chaser no phase is requested here, yet processing stops for it as well.
    if (CurrentMode() != Data::ModeType::CrownChaser)
    {
        if (Core::IGamePhaseManager* phases = Phases())
        {
            phases->ChangeState(Engine::GamePhase::RoundResult);
        }
    }
    _stopProcessing = true;
}

Platform::Task<void> RunningPhase::Exit()
{
    Platform::Ref<RunningPhase> self(this);
    // Saving comes before the frame wait because the winner is looked up among the live agents,
    // which may be gone by the time this resumes.
    if (Runner() != nullptr && Runner()->IsServer())
    {
        SaveGamePlayData();
    }
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    PhaseAgents::SetControllable(self->Runner(), false);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::Stop, self->Runner());
    CameraFollowerEvent::Trigger(CameraFollowerEvent::E::Off, self->Runner());
}

void RunningPhase::SaveGamePlayData()
{
    const Data::ModeType mode = CurrentMode();
    Core::IGamePhaseManager* phases = Phases();
    // A time attack counts as a finished match whatever round the phase manager reports.
    const bool matchOver = (phases != nullptr && phases->IsLastRound()) || mode == Data::ModeType::TimeAttack;
    if (matchOver)
    {
        const IGameManager* game = IGameManager::Instance();
        const std::int32_t matchType =
            game != nullptr ? static_cast<std::int32_t>(game->Room().MatchType) : 0;
        if (const auto ranked = PlayerManager::RankOrderedPlayers(mode))
        {
            // Each ranked player gets a match record, winner or not: three players give ranks 1, 2
            // and 3. These are written before the winner is looked up, so they stand even when one
            // of the returns below is taken.
            std::int32_t rank = 1;
            for (const IPlayer* player : *ranked)
            {
                Record(player->PlayerRef(), Data::MissionType::MatchCount,
                       MissionRecord{Data::MissionMeasureType::Count,
                                     1.0f,
                                     {{Data::MissionPropertyType::MatchType, matchType},
                                      {Data::MissionPropertyType::Hero, player->HeroID()},
                                      {Data::MissionPropertyType::Rank, rank}}});
                ++rank;
            }
        }
    }
    const IAgent* first = PhaseAgents::FirstActivated();
    if (first == nullptr)
    {
        return;
    }
    const IPlayer* winner = PlayerManager::Get(first->PlayerRef());
    if (winner == nullptr || winner->PlayerRef().IsNone())
    {
        return;
    }
    GamePlayDataManager& records = GamePlayDataManager::Instance();
    const std::vector<std::pair<Data::MissionPropertyType, std::int32_t>> hero{
        {Data::MissionPropertyType::Hero, winner->HeroID()}};
    float elapsed = 0.0f;
    // The time record depends on StopRecording returning true; the count record after it is
    // written either way, so a win still counts without a measured time.
    if (records.StopRecording(Platform::Net::PlayerRef::None(), Data::MissionType::RoundWin,
                              Data::MissionMeasureType::Time, GamePlayDataManager::Clock(), elapsed))
    {
        Record(winner->PlayerRef(), Data::MissionType::RoundWin,
               MissionRecord{Data::MissionMeasureType::Time, elapsed, hero});
    }
    Record(winner->PlayerRef(), Data::MissionType::RoundWin,
           MissionRecord{Data::MissionMeasureType::Count, 1.0f, hero});
    // After round 1 of 3 the method ends here with RoundWin alone and leaves the GameWin recording
    // running; after round 3 it goes on to write both.
    if (!matchOver)
    {
        return;
    }
    if (records.StopRecording(Platform::Net::PlayerRef::None(), Data::MissionType::GameWin,
                              Data::MissionMeasureType::Time, GamePlayDataManager::Clock(), elapsed))
    {
        Record(winner->PlayerRef(), Data::MissionType::GameWin,
               MissionRecord{Data::MissionMeasureType::Time, elapsed, hero});
    }
    Record(winner->PlayerRef(), Data::MissionType::GameWin,
           MissionRecord{Data::MissionMeasureType::Count, 1.0f, hero});
}

} // namespace Vantrel::Engine
