/*
 * Plays the orchestrator's part inside the server process. StandbyAnswer builds a reservation from
 * the configuration, Standby stores it, and Update applies it over one or more frames, first the
 * players and then the room. Awake publishes the object through the two static instances by which
 * other code reaches it, and OnDestroy withdraws it.
 */
#include "app/server/LocalOrchestrator.h"

#include "app/race/LocalAccount.h"
#include "app/server/DedicatedServerConfig.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/engine/Debug.h"
#include "session/game/GameManager.h"

namespace Vantrel::App
{

namespace
{

// Number ids become decimal text, and the selected skin is also the one owned skin: skin 7 is
// written as "7" in both places.
commons::HeroEntry HeroEntryOf(const Engine::UserHero& hero)
{
    commons::HeroEntry entry;
    entry.set_heroid(std::to_string(hero.HeroId));
    entry.set_level(hero.Level);
    entry.set_masterylevel(hero.MasteryLevel);
    entry.set_selectedskinid(std::to_string(hero.SelectedSkinId));
    entry.add_ownedskinids(std::to_string(hero.SelectedSkinId));
    return entry;
}

} // namespace

// The user id doubles as the nickname. Heroes and deck come from the local account whatever the
// id, so players differ in nothing else.
commons::PlayerEntry LocalOrchestrator::ExpectedPlayer(const std::string& uid)
{
    commons::PlayerEntry entry;
    entry.set_userid(uid);
    entry.set_nickname(uid);
    entry.set_battlepasstype(3);
    const std::vector<Engine::UserHero> heroes = LocalAccount::OwnedHeroes();
    // An account without heroes leaves the selected hero unset; front() on an empty list would be
    // undefined.
    if (!heroes.empty())
    {
        *entry.mutable_selectedhero() = HeroEntryOf(heroes.front());
    }
    for (const Engine::UserHero& hero : heroes)
    {
        *entry.add_ownedheroes() = HeroEntryOf(hero);
    }
    // The local account's deck, as its client has it.
    for (const Engine::DeckItem& item : LocalAccount::EquippedDeck())
    {
        commons::DeckItemEntry& card = *entry.add_deckitems();
        card.set_deckitemid(item.ItemId);
        card.set_level(item.Level);
        card.set_count(item.Count);
    }
    return entry;
}

orchestrator::StandbyResponse LocalOrchestrator::StandbyAnswer(const DedicatedServerConfig& config)
{
    orchestrator::StandbyResponse answer;
    answer.set_region(config.Region());
    // The room's name is how a joining client knows the room is there: a server without a session name
    // still gives its room one.
    const std::string serverId =
        config.SessionName().empty() ? std::string(DefaultServerId) : config.SessionName();
    // The same text becomes the matchmake id here and the room's name in Update.
    answer.set_serverid(serverId);
    answer.set_matchmakeid(serverId);
    answer.set_mapcreatorid(config.MapCreatorId().empty() ? Engine::NetworkRoomInfo::OfficialCreatorId
                                                          : config.MapCreatorId());
    answer.set_mapname(config.MapName());
    // Update drops an answer with any other lifecycle.
    answer.set_lifecycle(orchestrator::RESERVED);
    answer.set_matchmode(commons::MAIN);
    for (const std::string& uid : config.ExpectedPlayers)
    {
        *answer.add_players() = ExpectedPlayer(uid);
    }
    return answer;
}

void LocalOrchestrator::Standby(orchestrator::StandbyResponse answer)
{
    // Replaces an answer still waiting. Once the players are taken, a new answer changes only the
    // room, and after the room is written it has no effect.
    _pending = std::move(answer);
}

const std::vector<commons::PlayerEntry>* LocalOrchestrator::Players() const
{
    // Null until Update has accepted a reservation, which is how a caller can tell that there is
    // one. The pointer leads into this object and must not outlive it.
    return _players ? &*_players : nullptr;
}

void LocalOrchestrator::UpdateLifecycle(Core::DedicatedServerLifecycle lifecycle)
{
    Platform::Debug::Log("Updating lifecycle: " + Core::LifecycleName(lifecycle));
    // Any value is taken, in any order. Update reads it too: a server already Reserved or Active
    // accepts no first reservation.
    _lifecycle = lifecycle;
}

Platform::Task<orchestrator::ReportMatchResultResponse>
LocalOrchestrator::ReportResultInTask(bool commit, std::vector<std::string> uidsToReward)
{
    Platform::Debug::Log(std::string("Reporting match result") + (commit ? "" : " (dry run)"));
    orchestrator::ReportMatchResultResponse answer;
    // One entry for each id passed in, in the same order and with duplicates kept. The commit flag
    // changes only the log line, and the returned task is already complete.
    for (const std::string& uid : uidsToReward)
    {
        answer.add_resultentries()->set_uid(uid);
    }
    return Platform::Task<orchestrator::ReportMatchResultResponse>::FromResult(std::move(answer));
}

void LocalOrchestrator::Awake()
{
    Engine::IOrchestratorServiceClient::SetInstance(this);
    Engine::IMatchResultReporter::SetInstance(this);
}

void LocalOrchestrator::OnDestroy()
{
    // Cleared only while it still points here, so an instance set by another object in the
    // meantime stays in place.
    if (Engine::IOrchestratorServiceClient::Instance() == this)
    {
        Engine::IOrchestratorServiceClient::SetInstance(nullptr);
    }
    if (Engine::IMatchResultReporter::Instance() == this)
    {
        Engine::IMatchResultReporter::SetInstance(nullptr);
    }
}

void LocalOrchestrator::Update()
{
    if (!_pending || _roomApplied)
    {
        return;
    }
    const orchestrator::StandbyResponse& answer = *_pending;
    // Runs for the first accepted answer only. While the game manager is awaited, later frames
    // skip this block, so the players are neither taken nor logged twice.
    if (!_players)
    {
        if (answer.lifecycle() != orchestrator::RESERVED ||
            _lifecycle == Core::DedicatedServerLifecycle::Reserved ||
            _lifecycle == Core::DedicatedServerLifecycle::Active)
        {
            // The answer is dropped for good and Players stays null. The reference to it above is
            // dead after the reset, hence the immediate return.
            _pending.reset();
            return;
        }
        _lifecycle = Core::DedicatedServerLifecycle::Reserved;
        _players.emplace(answer.players().begin(), answer.players().end());
        Core::DebugPrint::Log("OrchestratorServiceClient",
                              "Standby response received. Lifecycle: Reserved | Players: " +
                                  std::to_string(_players->size()));
        for (const commons::PlayerEntry& player : *_players)
        {
            Core::DebugPrint::Log("OrchestratorServiceClient",
                                  "Standby Player: " + player.ShortDebugString());
        }
        Platform::Debug::Log("Wait for GameManager to sync all player info...");
    }
    Engine::GameManager* game = Engine::GameManager::Instance();
    // Nothing is lost by leaving here: the answer stays pending and the next frame tries again.
    // With players taken in frame 1 and the state there in frame 40, the room is written in frame
    // 40.
    if (game == nullptr || !game->HasState())
    {
        return;
    }
    Engine::NetworkRoomInfo room;
    room.MatchmakeId = answer.matchmakeid();
    room.Region = answer.region();
    room.RoomName = answer.serverid();
    room.MapCreatorId = answer.mapcreatorid();
    room.MapName = answer.mapname();
    // Every other match mode, including the MAIN that StandbyAnswer sets, becomes Matchmake.
    room.MatchType = answer.matchmode() == commons::TIMEATTACK     ? Engine::MatchType::TimeAttack
                     : answer.matchmode() == commons::DAILY_PUZZLE ? Engine::MatchType::DailyPuzzle
                                                                   : Engine::MatchType::Matchmake;
    room.Mode = Engine::Data::ModeType::Main;
    room.LobbySessionState = Engine::LobbySessionState::None;
    // The whole record is replaced at once, and the flag then keeps Update from writing over it in
    // later frames.
    game->RoomInfo = room;
    _roomApplied = true;
}

} // namespace Vantrel::App
