/*
 * Carries the end of a race from the state authority to every peer's result screens. With a
 * dedicated server, the finished users' ids go through the result book to the orchestrator, and
 * the answer is merged into one result per user; without one, results holding only the player are
 * made locally. Both paths end in RPC_ReceiveGameResult, where each peer picks its own entry and a
 * dedicated server starts waiting to quit. A second, smaller exchange, Ready and Sync, opens the
 * screens once every human has reported. The result screen itself is held back until the
 * GameResultEnd event sets its flag.
 */
#include "modes/sync/InGameRaceResultSyncManager.h"

#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/IRaceResultScreens.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/sync/IMatchResultReporter.h"
#include "modes/sync/ISingleModeRecordPoster.h"
#include "platform/async/Waits.h"
#include "platform/engine/ConsoleText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "platform/toolkit/EventBus.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <sstream>

namespace Vantrel::Engine
{

namespace
{

std::string Join(const std::vector<std::string>& values)
{
    std::string out;
    for (const std::string& value : values)
    {
        out += (out.empty() ? "" : ",") + value;
    }
    return out;
}

// The order is rating, experience, mastery, gold. PassPoint and HeroMaterial are left out, so a
// caller that wants them must add them itself.
std::string Describe(const GameResultResponse& r)
{
    std::ostringstream text;
    text << r.PlayerRef.ToString() << ": " << r.Mmr << " | " << r.Exp << " | " << r.Mastery << " | "
         << r.Gold;
    return text.str();
}

// Without a mode manager the answer is false, and the match is handled as an ordinary race.
bool IsTimeAttack()
{
    const IGameModeManager* modes = IGameModeManager::Instance();
    return modes != nullptr && modes->Mode() == Data::ModeType::TimeAttack;
}

// Counts over the process's active players and not over a manager's state, so it can still be
// called after a manager is gone.
int HumanCount()
{
    int humans = 0;
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        humans += player->IsBot() ? 0 : 1;
    }
    return humans;
}

} // namespace

// Tested before sending a call: an object whose destruction has been requested already counts as
// gone, even while its state still exists.
bool InGameRaceResultSyncManager::IsLive() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this) && HasState() &&
           !gameObject().IsDestroyRequested();
}

void InGameRaceResultSyncManager::OnEnable()
{
    Platform::EventBus::Register<InGameRaceResultSyncEvent>(*this);
}

void InGameRaceResultSyncManager::OnDisable()
{
    Platform::EventBus::Unregister<InGameRaceResultSyncEvent>(*this);
}

float InGameRaceResultSyncManager::QuitWaitSecondsFromCommandLine()
{
    std::string text;
    if (!Core::CommandLineUtils::TryGetArg(text, {QuitWaitOption}))
    {
        return DefaultQuitWaitSeconds;
    }
    float seconds = -1.0f;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, seconds);
    // The whole text must be one finite number. "12s" stops before the end, "inf" parses but is
    // not finite, and "-1" is negative, so all three give the default; "0" is accepted and means
    // quitting without a wait.
    if (error != std::errc() || at != end || !std::isfinite(seconds) || seconds < 0.0f)
    {
        Platform::Debug::LogWarning(std::string(QuitWaitOption) +
                                    " takes a number of seconds of at least 0, not \"" +
                                    Platform::ConsoleText::EscapeControls(text) + "\"; waiting at most " +
                                    std::to_string(DefaultQuitWaitSeconds) + " s");
        return DefaultQuitWaitSeconds;
    }
    return seconds;
}

void InGameRaceResultSyncManager::Spawned()
{
    // Only the state authority reads the option; elsewhere the member keeps its initial value.
    if (HasStateAuthority())
    {
        _quitWaitSeconds = QuitWaitSecondsFromCommandLine();
    }
    _spawnedPlayerRefs.clear();
    _book.Clear();
    if (IsTimeAttack())
    {
        if (UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance())
        {
            screens->LoadLeaderboards();
        }
    }
    Runner()->AddCallbacks(*this);
}

void InGameRaceResultSyncManager::Despawned(Platform::Net::NetworkRunner& runner, bool)
{
    runner.RemoveCallbacks(*this);
}

void InGameRaceResultSyncManager::OnEvent(const InGameRaceResultSyncEvent& event)
{
    using E = InGameRaceResultSyncEvent::E;
    // Several peers can share the process and its event bus, so an event naming another runner is
    // left to that runner's manager.
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    switch (event.EventType)
    {
    case E::ReceiveGameResultDedi:
        // Results are gathered by the state authority only.
        if (IsLive() && HasStateAuthority())
        {
            ReceiveGameResultDedi(event.UIds, event.IsRetire).Forget();
        }
        break;
    case E::ReceiveGameResultNoDedi:
        if (IsLive() && HasStateAuthority())
        {
            ReceiveGameResult(event.PlayerRefs, event.IsRetire);
        }
        break;
    case E::GameEnd:
        // Reports of an earlier end are dropped before this peer sends its own. No liveness test
        // is needed here, since Ready waits for that itself.
        _spawnedPlayerRefs.clear();
        Ready().Forget();
        break;
    case E::Retire:
        if (UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance())
        {
            // The screen starts from zeros; the figures follow when the result of the retire
            // report arrives in OnReceiveGameResult.
            screens->SetValue(0, 0, 0.0f, 0, 0);
            screens->OpenBottomBar();
        }
        break;
    case E::GameResultEnd:
        _isGameResultEnd = true;
        break;
    }
}

// The ids are taken by value because the task continues after the event that carried them has
// ended.
Platform::Task<void> InGameRaceResultSyncManager::ReceiveGameResultDedi(std::vector<std::string> uids,
                                                                        bool isRetire)
{
    Platform::Ref<InGameRaceResultSyncManager> self(this);
    const std::vector<std::string> before(_book.Reported().begin(), _book.Reported().end());
    Platform::Debug::Log("ReceiveGameResultDedi received uids before: " + Join(before));
    const std::vector<std::string> send = _book.TakeSendList(uids);
    const std::vector<std::string> after(_book.Reported().begin(), _book.Reported().end());
    Platform::Debug::Log("ReceiveGameResultDedi received uids after: " + Join(after));
    Platform::Debug::Log("ReceiveGameResultDedi sendUids: " + Join(send));

    std::optional<orchestrator::ReportMatchResultResponse> answer;
    float backOff = FirstRetrySeconds;
    // Tries until an answer arrives or the attempts are used up. The pause doubles after each
    // failure, so a first pause of w is followed by 2w and 4w, and none follows the last attempt.
    for (int attempt = 1; attempt <= ReportAttempts && !answer; ++attempt)
    {
        IMatchResultReporter* reporter = IMatchResultReporter::Instance();
        std::exception_ptr failure;
        if (reporter == nullptr)
        {
            Platform::Debug::LogError("ReceiveGameResultDedi: no orchestrator client to report to");
            // Without a client there is nothing to retry, so the loop ends at once and the failure
            // path below takes over.
            break;
        }
        try
        {
            Platform::Task<orchestrator::ReportMatchResultResponse> report =
                reporter->ReportResultInTask(!isRetire, send);
            answer = co_await report;
        }
        catch (const std::exception& error)
        {
            Platform::Debug::LogError("ReceiveGameResultDedi: report " + std::to_string(attempt) + " of " +
                                      std::to_string(ReportAttempts) + " failed: " + error.what());
        }
        // The manager may have been destroyed while the report was under way; the book and the
        // calls below belong to it.
        if (self.Get() == nullptr)
        {
            co_return;
        }
        // The pause stands outside the handler because C++ does not allow co_await inside a catch
        // block. It runs on real time, so game time scaling does not stretch it.
        if (!answer && attempt < ReportAttempts)
        {
            Platform::Task<void> wait = Platform::Delay(backOff, Platform::DelayType::Realtime);
            co_await wait;
            backOff *= 2.0f;
            if (self.Get() == nullptr)
            {
                co_return;
            }
        }
    }
    if (!answer)
    {
        // The uids may be reported again by a later call; a final report that failed ends the match here.
        _book.Release(send);
        // A failed dry run leaves the match running: nothing is sent to the peers, and the
        // released ids can be sent again.
        if (isRetire)
        {
            co_return;
        }
        std::vector<GameResultResponse> zeros;
        if (const IGameManager* game = IGameManager::Instance())
        {
            // Every loaded player gets an entry of zeros. Without one, a peer would find no result
            // of its own in OnReceiveGameResult and return before opening its screens.
            for (const auto& [player, uid] : game->LoadedPlayers())
            {
                GameResultResponse zero;
                zero.PlayerRef = player;
                zeros.push_back(zero);
            }
        }
        if (IsLive())
        {
            RPC_ReceiveGameResult(zeros, false);
        }
        Platform::Task<void> quit = Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Failed);
        co_await quit;
        co_return;
    }
    // Reached only with an answer, so an id counts as reported only once the orchestrator has
    // replied.
    _book.MarkReported(send);
    const std::vector<commons::MatchResultEntry> entries(answer->resultentries().begin(),
                                                         answer->resultentries().end());
    std::vector<std::string> keys;
    for (const commons::MatchResultEntry& entry : entries)
    {
        keys.push_back(entry.uid());
    }
    Platform::Debug::Log("ReceiveGameResultDedi All Entries: " + Join(keys));
    RaceResultBook::LoadedPlayers loaded;
    // Without a match manager the map stays empty, and the merge has no loaded players to match
    // users against.
    if (const IGameManager* game = IGameManager::Instance())
    {
        loaded = game->LoadedPlayers();
    }
    const std::vector<GameResultResponse> results = _book.Merge(entries, send, loaded);
    for (const GameResultResponse& result : results)
    {
        // Results of users who are not loaded are only left out of the log; the call below still
        // carries them.
        if (!result.PlayerRef.IsNone())
        {
            Platform::Debug::Log("ReceiveGameResultDedi RPC: " + Describe(result));
        }
    }
    if (IsLive())
    {
        RPC_ReceiveGameResult(results, isRetire);
    }
}

// Without a dedicated server there are no rewards: each entry names its player and leaves every
// figure at 0, which is enough for that peer to recognise its own result.
void InGameRaceResultSyncManager::ReceiveGameResult(const std::vector<PlayerRef>& playerRefs, bool isRetire)
{
    std::vector<GameResultResponse> results;
    for (const PlayerRef player : playerRefs)
    {
        GameResultResponse result;
        result.PlayerRef = player;
        results.push_back(result);
    }
    const IGameManager* game = IGameManager::Instance();
    // Only a time attack played alone is posted. The post runs beside the result call, so a slow
    // or failed one does not hold back the screens.
    if (Runner() != nullptr && Runner()->IsSinglePlayer() && game != nullptr &&
        game->Room().Mode == Data::ModeType::TimeAttack)
    {
        Platform::Ref<InGameRaceResultSyncManager> self(this);
        Tools::Utils::PopupOnErrorAsync(
            [self]() -> Platform::Task<void>
            {
                // The manager may be gone by the time this runs, so the failure is returned as a
                // failed task and not reached through a dead reference.
                if (self.Get() == nullptr)
                {
                    return Platform::Task<void>::FromException(
                        std::make_exception_ptr(std::runtime_error("the result manager is gone")));
                }
                return self->PostSingleModeRecord();
            },
            "Failed to post record", {})
            .Forget();
    }
    if (IsLive())
    {
        RPC_ReceiveGameResult(results, isRetire);
    }
}

Platform::Task<void> InGameRaceResultSyncManager::PostSingleModeRecord()
{
    ISingleModeRecordPoster* poster = ISingleModeRecordPoster::Instance();
    const IGameManager* game = IGameManager::Instance();
    const IPlayer* player = Runner() != nullptr ? PlayerManager::Get(Runner()->LocalPlayer()) : nullptr;
    if (poster == nullptr || game == nullptr || player == nullptr)
    {
        // Thrown inside a coroutine, this fails the returned task, so it reaches the caller's
        // error handling in the same way as a failed post.
        throw std::runtime_error("PostSingleModeRecord: no frontend client, room or local player");
    }
    const NetworkRoomInfo room = game->Room();
    // Indexed by the number of the match type, so the order of the names must follow the
    // enumeration. A value past the end is sent as digits: 4 becomes "4". A negative one turns
    // into a huge index and takes the same way.
    static constexpr const char* MatchTypeNames[] = {"HostJoin", "Matchmake", "TimeAttack", "DailyPuzzle"};
    const auto type = static_cast<std::size_t>(room.MatchType);
    const std::string matchType =
        type < std::size(MatchTypeNames) ? MatchTypeNames[type] : std::to_string(type);
    Platform::Task<void> post =
        poster->PostSingleModeRecord(matchType, room.MapCreatorId.ToString() + "-" + room.MapName.ToString(),
                                     player->Score(), std::to_string(player->HeroID()));
    co_await post;
}

void InGameRaceResultSyncManager::OnReceiveGameResult(const std::vector<GameResultResponse>& results,
                                                      bool isRetire)
{
    std::string all;
    for (const GameResultResponse& result : results)
    {
        all += (all.empty() ? "" : ",") + Describe(result);
    }
    Core::DebugPrint::Log("RPC_ReceiveGameResult",
                          "all results: " + all + " | isRetire: " + (isRetire ? "True" : "False"));
    ++_resultsReceived;
    const PlayerRef local = Runner() != nullptr ? Runner()->LocalPlayer() : PlayerRef::None();
    // Keeps its default values when no entry belongs to this peer, and the test for none further
    // down then ends the method. A peer without a local player matches nothing.
    GameResultResponse mine;
    for (const GameResultResponse& result : results)
    {
        if (!local.IsNone() && result.PlayerRef == local)
        {
            mine = result;
            break;
        }
    }
    _lastOwnResult = mine;
    Core::DebugPrint::Log("RPC_ReceiveGameResult",
                          "my result: " + Describe(mine) + " | " + std::to_string(mine.PassPoint));
    // Must come before the return for peers without a result, because a dedicated server has no
    // player of its own. A retire in an ordinary race does not end the match, so it starts no
    // wait; the flag keeps later results from starting a second one.
    if ((IsTimeAttack() || !isRetire) && SessionRole::IsDedicatedServer(Runner()) && !_quitWaitStarted)
    {
        _quitWaitStarted = true;
        QuitWhenAllPlayersLeave().Forget();
    }
    if (mine.PlayerRef.IsNone())
    {
        return;
    }
    UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance();
    // A time attack shows its leaderboard at once, without reward figures and without waiting for
    // GameResultEnd.
    if (IsTimeAttack())
    {
        if (screens != nullptr)
        {
            screens->ShowLeaderboard();
        }
        return;
    }
    if (screens != nullptr)
    {
        screens->SetValue(mine.Gold, static_cast<int>(mine.Exp), mine.Mmr, mine.Mastery, mine.PassPoint);
    }
    // A final result opens the full screen, and only after GameResultEnd. A retire leaves the race
    // running for the others, so just the bottom bar opens, and not on a server that has no
    // player.
    if (!isRetire)
    {
        ShowResultUI().Forget();
    }
    else if (screens != nullptr && !(Runner()->IsServer() && !Runner()->IsPlayer()))
    {
        screens->OpenBottomBar();
    }
}

Platform::Task<void> InGameRaceResultSyncManager::ShowResultUI()
{
    Platform::Ref<InGameRaceResultSyncManager> self(this);
    // The flag may already be set when the result arrives, in which case the wait ends right away;
    // either order of result and event works.
    Platform::Task<void> ended =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->_isGameResultEnd; });
    co_await ended;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // The wait may end while another peer of the process is in scope: the screens are this peer's.
    std::optional<Platform::Net::RunnerScope> scope;
    // The scope is held until the end of the method, so the lookup of the screens and both calls
    // on them happen under this peer's runner.
    if (Platform::Net::NetworkRunner* runner = self->Runner())
    {
        scope.emplace(*runner);
    }
    if (UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance())
    {
        screens->OpenResult();
        screens->CloseBottomBar();
    }
}

Platform::Task<void> InGameRaceResultSyncManager::QuitWhenAllPlayersLeave()
{
    Platform::Ref<InGameRaceResultSyncManager> self(this);
    Platform::Debug::Log("QuitWhenAllPlayersLeave --- Waiting for players to leave");
    const double start = Platform::Time::RealtimeSinceStartup();
    // The limit is copied before the wait, and the condition uses only its copies and the
    // process-wide player list. The server therefore still quits if the manager is destroyed in
    // the meantime.
    const float bound = _quitWaitSeconds;
    Platform::Task<void> left = Platform::WaitUntil(
        [start, bound]
        { return HumanCount() == 0 || Platform::Time::RealtimeSinceStartup() - start >= bound; });
    co_await left;
    if (HumanCount() != 0)
    {
        Platform::Debug::LogWarning("QuitWhenAllPlayersLeave: " + std::to_string(HumanCount()) +
                                    " players still there after " + std::to_string(bound) + " s; quitting");
    }
    Platform::Task<void> quit = Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Terminated);
    co_await quit;
}

Platform::Task<void> InGameRaceResultSyncManager::Ready()
{
    Platform::Ref<InGameRaceResultSyncManager> self(this);
    // Ends for a destroyed manager as well, so the task cannot be left waiting for an object that
    // will never be live.
    Platform::Task<void> live =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->IsLive(); });
    co_await live;
    if (self.Get() != nullptr)
    {
        self->RPC_Ready(self->Runner()->LocalPlayer());
    }
}

void InGameRaceResultSyncManager::OnReady(const PlayerRef& playerRef, const Platform::Net::RpcInfo& info)
{
    // The ready player is the call's sender, never a player its argument names.
    if (playerRef != info.Source)
    {
        Platform::Debug::LogWarning("RPC_Ready: refused a report for " + playerRef.ToString() + " from " +
                                    info.Source.ToString());
        return;
    }
    // A peer without a local player, such as a dedicated server, passes the check above with none
    // on both sides but must not be counted as a ready human.
    if (info.Source.IsNone())
    {
        return;
    }
    _spawnedPlayerRefs.insert(info.Source.PlayerId());
    SyncIfAllReady();
}

void InGameRaceResultSyncManager::SyncIfAllReady()
{
    // Compares numbers and not ids: with three humans, two reports give 2 against 3 and nothing
    // happens, and the third report sends the call.
    if (static_cast<int>(_spawnedPlayerRefs.size()) >= HumanCount() && IsLive())
    {
        RPC_Sync();
    }
}

void InGameRaceResultSyncManager::OnSync()
{
    UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance();
    if (IsTimeAttack())
    {
        if (screens != nullptr)
        {
            screens->ShowLeaderboard();
        }
        return;
    }
    if (screens != nullptr)
    {
        screens->SetValue(0, 0, 0.0f, 0, 0);
    }
    // The figures are reset first, but the screen still waits for GameResultEnd before it opens.
    ShowResultUI().Forget();
}

void InGameRaceResultSyncManager::OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player)
{
    // The player who left must not count as ready, so the report goes before the comparison below.
    _spawnedPlayerRefs.erase(player.PlayerId());
    // The phase manager on the same match object comes first; the locator is asked only if there
    // is none.
    Core::IGamePhaseManager* phases = GetComponent<GamePhaseManager>();
    if (phases == nullptr)
    {
        phases = Core::VT::GamePhaseManager();
    }
    if (!runner.IsServer() || phases == nullptr || phases->CurrentPhase() != GamePhase::GameResult)
    {
        return;
    }
    // Without the test for an empty set, the last human leaving before any report would compare 0
    // with 0 and send the call.
    if (!_spawnedPlayerRefs.empty() && static_cast<int>(_spawnedPlayerRefs.size()) >= HumanCount())
    {
        // Clearing the reports makes the next departure fail the test for an empty set, so it does
        // not send the call again.
        _spawnedPlayerRefs.clear();
        if (IsLive())
        {
            RPC_Sync();
        }
    }
}

} // namespace Vantrel::Engine
