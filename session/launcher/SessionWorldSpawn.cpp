/*
 * Spawns a session's networked world and the records of its players and bots. SpawnWorld spawns
 * the GameManager, waits until it is live and then spawns the other managers. Its init callback
 * starts AfterSpawned, a second task that waits for the same GameManager and, on a dedicated
 * server, for the reservation before it registers players and bots. The participant list and the
 * loaded players in the GameManager are the state these steps share. Joins and leaves are handled
 * apart from that, linked by the set of refused players. The tasks keep this object alive and test
 * the runner again after waiting.
 */
#include "session/launcher/SessionWorldSpawn.h"

#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "hero/bots/Bot.h"
#include "level/MapUtils.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/skills/AgentManager.h"
#include "modes/bots/BotDataGenerator.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "session/game/GameManager.h"
#include "session/launcher/BotRecords.h"
#include "session/launcher/ParticipantList.h"
#include "session/launcher/ReservedPlayerRecords.h"
#include "session/players/Player.h"
#include "session/players/ReservedProfileCheck.h"
#include "session/teams/TeamManager.h"

namespace Vantrel::Engine
{

using Platform::Debug;
using Platform::Net::NetworkObject;

namespace
{

// Both spawn tasks wait on this test before they use the GameManager further, since the spawn call
// may return before the object has its state.
bool Live(const GameManager* gm)
{
    return Tools::NetworkExtensions::IsValidBehaviour(gm) && gm->HasState();
}

// The runner's own team manager (several sessions may share a process), else the locator's.
Core::ITeamManager* TeamsOf(Platform::Net::NetworkRunner& runner)
{
    for (NetworkObject* object : runner.SpawnedObjects())
    {
        if (auto* teams = object != nullptr ? object->GetComponent<TeamManager>() : nullptr)
        {
            return teams;
        }
    }
    return Core::VT::TeamManager();
}

} // namespace

// The default lookup for a reserved player whose skin id is not decimal text; RegisterPlayers
// passes it on.
SessionWorldSpawn::SessionWorldSpawn() : _firstSkinOfHero(&ReservedProfileCheck::FirstSkinOfHero) {}

// Objects placed under this root are destroyed with the session, because
// SessionLauncher::ReleaseSession destroys the root's children. Without a game launcher the object
// keeps the parent it was spawned with.
void SessionWorldSpawn::UnderLauncher(NetworkObject& object)
{
    if (IGameLauncher* launcher = IGameLauncher::Instance())
    {
        object.gameObject().Transform().SetParent(launcher->SessionObjectsRoot());
    }
}

// A generator set on this object takes precedence over the shared one.
BotDataGenerator& SessionWorldSpawn::Generator() const
{
    return _generator != nullptr ? *_generator : BotDataGenerator::Instance();
}

// Returns while the world is still being built. The task takes the room by value, since it goes on
// after the caller's reference may have ended.
void SessionWorldSpawn::OnSpawnWorld(NetworkRunner& runner, const NetworkRoomInfo& room)
{
    Platform::Task<void> spawn = SpawnWorld(Platform::Ref<NetworkRunner>(&runner), room);
    spawn.Forget();
}

Platform::Task<void> SessionWorldSpawn::SpawnWorld(Platform::Ref<NetworkRunner> runner, NetworkRoomInfo room)
{
    // Keeps this object alive across the waits. It must already be owned by a shared_ptr,
    // otherwise shared_from_this throws std::bad_weak_ptr.
    const std::shared_ptr<SessionWorldSpawn> self = shared_from_this();
    Debug::Log("Spawning GameManager");
    if (_templates.GameManager == nullptr)
    {
        Debug::LogError("No GameManager template; the session's world is not spawned");
        co_return;
    }
    // The callback holds its own copies of self and the room, so it does not depend on this
    // coroutine's frame.
    NetworkObject* spawned = runner->Spawn(
        *_templates.GameManager, Platform::Vector3(), Platform::Quaternion(), PlayerRef::None(),
        [self, room](NetworkRunner& r, NetworkObject& object) { self->InitGameManager(r, object, room); });
    const Platform::Ref<GameManager> gm(spawned != nullptr ? spawned->GetComponent<GameManager>() : nullptr);
    if (gm.Get() == nullptr)
    {
        Debug::LogError("The GameManager was not spawned; the session's world is not spawned");
        co_return;
    }
    Platform::Task<void> live = Platform::WaitUntil(
        [gm, runner] { return Live(gm.Get()) || runner.Get() == nullptr || !runner->IsRunning(); });
    co_await live;
    // The wait has no time limit and ends either on a live GameManager or on a stopped session;
    // this test tells the two apart before anything more is spawned.
    if (!Live(gm.Get()) || runner.Get() == nullptr || !runner->IsRunning())
    {
        Debug::LogWarning("The session ended before its GameManager was live; the world is not spawned");
        co_return;
    }
    Debug::Log("Spawning GamePhaseManager");
    SpawnManager(*runner, _templates.GamePhaseManager, "GamePhaseManager");
    // The one template that may be absent without an error: it is tested here, while SpawnManager
    // logs the others as missing.
    if (_templates.EmojiSync != nullptr)
    {
        SpawnManager(*runner, _templates.EmojiSync, "EmojiUISyncManager");
    }
    Debug::Log("Spawning TeamManager");
    // SessionLauncher holds joining players back until a valid team manager exists. Without this
    // template, and with no other team manager to find, they are disconnected after its ten-second
    // limit.
    SpawnManager(*runner, _templates.TeamManager, "TeamManager");
    Debug::Log("Spawning Item Object Spawner");
    SpawnManager(*runner, _templates.ItemObjectSpawner, "ItemObjectSpawner");
    Debug::Log("Spawning HeroSpawner");
    SpawnManager(*runner, _templates.HeroSpawner, "VTHeroSpawner");
}

// A missing template costs only its own manager; the caller goes on with the next one. The
// managers are spawned for PlayerRef::None, so they belong to no player.
void SessionWorldSpawn::SpawnManager(NetworkRunner& runner, NetworkObject* source, const char* name) const
{
    if (source == nullptr)
    {
        Debug::LogError(std::string("No ") + name + " template; not spawned");
        return;
    }
    runner.Spawn(*source, Platform::Vector3(), Platform::Quaternion(), PlayerRef::None(),
                 [](NetworkRunner&, NetworkObject& object) { UnderLauncher(object); });
}

// Runs inside the Spawn call, when the GameManager may not be live yet. It therefore only parents
// the object and empties the two lists, and leaves the rest to AfterSpawned. Emptying them here
// means that registration starts from nothing.
void SessionWorldSpawn::InitGameManager(NetworkRunner& runner, NetworkObject& object,
                                        const NetworkRoomInfo& room)
{
    Debug::Log("InitGameManager");
    UnderLauncher(object);
    if (auto* gm = object.GetComponent<GameManager>())
    {
        gm->AllPlayerInfo.Clear();
        gm->ClearLoadedPlayers();
    }
    Platform::Task<void> after =
        AfterSpawned(Platform::Ref<NetworkRunner>(&runner),
                     Platform::Ref<GameManager>(object.GetComponent<GameManager>()), room);
    after.Forget();
}

// What follows the wait depends on the process. A host writes the room into the GameManager and is
// done. A headless server writes nothing and waits until RoomInfo has a map name, an empty name
// meaning that no reservation has arrived, and then registers the match.
Platform::Task<void> SessionWorldSpawn::AfterSpawned(Platform::Ref<NetworkRunner> runner,
                                                     Platform::Ref<GameManager> gm, NetworkRoomInfo room)
{
    const std::shared_ptr<SessionWorldSpawn> self = shared_from_this();
    const auto ended = [runner] { return runner.Get() == nullptr || !runner->IsRunning(); };
    Platform::Task<void> live = Platform::WaitUntil([gm, ended] { return Live(gm.Get()) || ended(); });
    co_await live;
    if (ended() || !Live(gm.Get()))
    {
        co_return;
    }
    // The headless case is left out on purpose: a launch room that already had a map name would
    // end the reservation wait below at once.
    if (runner->IsServer() && !Core::CommandLineUtils::IsHeadlessMode())
    {
        gm->RoomInfo = room;
    }
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        // The registrations below are the dedicated server's; a host's world has nothing left to wait for.
        co_return;
    }
    // A dedicated server waits for its reservation for as long as the session lasts.
    Platform::Task<void> named = Platform::WaitUntil(
        [gm, ended] { return ended() || !Live(gm.Get()) || !gm->RoomInfo.Get().MapName.ToString().empty(); });
    co_await named;
    // The reservation wait also ends when the session does, so a map name cannot be assumed here.
    if (ended() || !Live(gm.Get()))
    {
        co_return;
    }
    RegisterReservedMatch(*runner, *gm);
}

// Checks the map, registers the players, then the bots, and spawns the bots last. By the time the
// first bot is spawned, the participant list has the entries of the whole match.
void SessionWorldSpawn::RegisterReservedMatch(NetworkRunner& runner, GameManager& gm)
{
    const NetworkRoomInfo reserved = gm.RoomInfo.Get();
    const std::string creatorId = reserved.MapCreatorId.ToString();
    const std::string mapName = reserved.MapName.ToString();
    // Both names must pass as single path components. If either fails, the process reports Failed
    // and quits before anyone is registered.
    if (!UserLevelEditor::MapUtils::IsSafePathComponent(creatorId) ||
        !UserLevelEditor::MapUtils::IsSafePathComponent(mapName))
    {
        Debug::LogError("The reserved room's map '" + creatorId + "/" + mapName +
                        "' is not a safe name; the match is not started");
        Platform::Task<void> quit = Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Failed);
        quit.Forget();
        return;
    }
    // Players go first, so the bot choice is given a GameManager that already lists them, and new
    // bots get the room that is left.
    RegisterPlayers(gm);
    const std::vector<BotData> bots = RegisterBots(gm);
    for (const BotData& bot : bots)
    {
        // A bot's reference is no connection's: a player who joins later is given another.
        const PlayerRef reference = PlayerRef::FromPlayerId(bot.PlayerRef);
        if (runner.IsPlayerValid(reference))
        {
            Debug::LogError("Bot " + bot.UserId + " takes " + reference.ToString() +
                            ", which a player holds");
        }
        runner.ReservePlayer(reference);
        SpawnBot(runner, bot);
    }
    Core::DebugPrint::Log("InitGameManager", "AllPlayerInfo: " + ParticipantList::UidsText(gm));
    Core::DebugPrint::Log("InitGameManager", "LoadedPlayers: " + ParticipantList::LoadedText(gm));
}

// No orchestrator client, no list and an empty list are treated alike and give 0. Otherwise the
// result may be smaller than the list, because Register skips players it cannot read and stops at
// the list's capacity.
int SessionWorldSpawn::RegisterPlayers(GameManager& gm) const
{
    IOrchestratorServiceClient* orchestrator = IOrchestratorServiceClient::Instance();
    const std::vector<commons::PlayerEntry>* players =
        orchestrator != nullptr ? orchestrator->Players() : nullptr;
    if (players == nullptr || players->empty())
    {
        Debug::Log("Syncing all player info from Orchestrator 0");
        return 0;
    }
    return ReservedPlayerRecords::Register(gm, *players, _firstSkinOfHero);
}

std::vector<BotData> SessionWorldSpawn::RegisterBots(GameManager& gm) const
{
    BotFill::Settings settings;
    // Without a server configuration the settings keep their default values.
    if (const IDedicatedServerConfig* config = IDedicatedServerConfig::Instance())
    {
        settings.BotsEnabled = config->BotsEnabled();
        settings.DifficultyAsNickname = config->DifficultyAsNickname();
    }
    std::vector<BotData> registered;
    for (BotData& bot : BotFill::Choose(gm, gm.RoomInfo.Get(), settings, Generator()))
    {
        // RegisterBot fails only when the list is full, so the loop ends there. The result has
        // just the bots that were registered, which keeps RegisterReservedMatch from spawning one
        // without an entry.
        if (!RegisterBot(gm, bot))
        {
            break;
        }
        registered.push_back(std::move(bot));
    }
    return registered;
}

// Writes the bot's entry and marks it as loaded. It returns false, with nothing written, when the
// bot is new and the list is full.
bool SessionWorldSpawn::RegisterBot(GameManager& gm, const BotData& bot)
{
    const PlayerInfoNetworkStruct info = BotRecords::ToPlayerInfo(bot);
    Debug::Log("Register bot " + bot.UserId + " | " + bot.PlayerName + " | " + std::to_string(bot.HeroId) +
               " | " + std::to_string(bot.HeroLevel) + " | " + std::to_string(bot.SkinId) + " | " +
               std::to_string(bot.MasteryLevel) + " | " + BotRecords::DeckIdsText(bot));
    // A bot the matchmaker reserved already has its entry: it is completed in place, not listed twice.
    std::int32_t key = -1;
    for (const auto& [existing, entry] : gm.AllPlayerInfo.Entries())
    {
        // The uid decides. If the bot's uid is found under key 2, key becomes 2 and that entry is
        // replaced, even in a full list. If no entry has it, key stays -1 and the block below
        // needs a free place.
        if (entry.Uid.ToString() == bot.UserId)
        {
            key = existing;
            break;
        }
    }
    if (key < 0)
    {
        if (ParticipantList::IsFull(gm))
        {
            Debug::LogWarning("Bot " + bot.UserId + " not registered: the participant list is full");
            return false;
        }
        key = ParticipantList::NextKey(gm);
    }
    gm.AllPlayerInfo.Set(key, info);
    Debug::Log("Set bot in AllPlayerInfo " + std::to_string(key) + ": " + bot.UserId);
    // A bot has no client to report that loading is done, so it counts as loaded from its
    // registration.
    gm.SetPlayerLoaded(PlayerRef::FromPlayerId(bot.PlayerRef), bot.UserId);
    Debug::Log("Set bot in LoadedPlayers " + std::to_string(bot.PlayerRef) + ": " + bot.UserId);
    return true;
}

// Spawns the bot's object under its own player reference, makes it that reference's player object
// and asks for a team. On failure it returns null and no team is requested.
Bot* SessionWorldSpawn::SpawnBot(NetworkRunner& runner, const BotData& bot) const
{
    Debug::Log(BotRecords::Describe(bot));
    if (_templates.Bot == nullptr)
    {
        Debug::LogError("No Bot template; bot " + bot.UserId + " is not spawned");
        return nullptr;
    }
    const PlayerRef player = PlayerRef::FromPlayerId(bot.PlayerRef);
    NetworkObject* object = runner.Spawn(*_templates.Bot, Platform::Vector3(), Platform::Quaternion(), player,
                                         [bot](NetworkRunner&, NetworkObject& spawned)
                                         {
                                             // The record is filled in the init callback, so its
                                             // values are in place before SpawnBot goes on to the
                                             // player object and the team.
                                             UnderLauncher(spawned);
                                             if (auto* record = spawned.GetComponent<Bot>())
                                             {
                                                 BotRecords::WriteTo(*record, bot);
                                             }
                                         });
    Bot* record = object != nullptr ? object->GetComponent<Bot>() : nullptr;
    if (record == nullptr)
    {
        Debug::LogError("Bot " + bot.UserId + " was not spawned");
        return nullptr;
    }
    runner.SetPlayerObject(player, object);
    if (Core::ITeamManager* teams = TeamsOf(runner))
    {
        teams->NewTeam(player);
    }
    return record;
}

// Unlike the reserved match, this registers and spawns one bot at a time, so the bots before a
// full list are already in the game when the loop stops.
void SessionWorldSpawn::AddSingleGameBots(NetworkRunner& runner, GameManager& gameManager,
                                          const std::vector<std::int32_t>& botPlayerIds)
{
    for (const BotData& bot : Generator().Get(BotTierType::Amateur3, 1.0f, 1.0f, botPlayerIds, false))
    {
        if (!RegisterBot(gameManager, bot))
        {
            break;
        }
        SpawnBot(runner, bot);
    }
}

void SessionWorldSpawn::OnSpawnPlayer(NetworkRunner& runner, PlayerRef player, bool isMatchmaking)
{
    // The spawn may come late, from a task: the registries read here are the given runner's.
    const Platform::Net::RunnerScope scope(runner);
    // A full session turns the player away before a team or a record is made for it.
    if (AgentManager::IsSessionFull())
    {
        Debug::Log("Not Spawning Player - session is full");
        // Noted before the disconnect, since that call may lead to OnDespawnPlayer at once, which
        // has to find the mark. The runner is part of the key because sessions in the same process
        // can use the same player reference.
        _refused.insert({&runner, player.RawValue()});
        runner.Disconnect(player);
        return;
    }
    // Tested before the team is requested, so a missing template does not leave a team without a
    // player record.
    if (_templates.Player == nullptr)
    {
        Debug::LogError("No Player template; " + player.ToString() + " gets no record");
        return;
    }
    if (Core::ITeamManager* teams = TeamsOf(runner))
    {
        teams->NewTeam(player);
    }
    NetworkObject* record =
        runner.Spawn(*_templates.Player, Platform::Vector3(), Platform::Quaternion(), player,
                     [isMatchmaking](NetworkRunner&, NetworkObject& object)
                     {
                         if (auto* p = object.GetComponent<Player>())
                         {
                             // Set in the init callback, so the record has its matchmaking flag
                             // and starting lives before it becomes the player's object.
                             p->IsMatchmakingProperty = isMatchmaking;
                             p->Standing.Life = Player::StartLives;
                         }
                         UnderLauncher(object);
                     });
    if (record != nullptr)
    {
        runner.SetPlayerObject(player, record);
    }
}

// Undoes a join: the player's agent, then its place in the team, then its record. A refused player
// stops at the first test, as none of these were made for it.
void SessionWorldSpawn::OnDespawnPlayer(NetworkRunner& runner, PlayerRef player)
{
    // The registries read here are the given runner's, whoever calls.
    const Platform::Net::RunnerScope scope(runner);
    Debug::Log("Despawning Player " + player.ToString());
    // Erasing also uses up the mark, so a later player with the same reference on this runner is
    // despawned in the normal way.
    if (_refused.erase({&runner, player.RawValue()}) > 0)
    {
        // Turned away at its join: it has no record and no team, and its reference may be a bot's.
        return;
    }
    // The agent of this session (another session in the same process keeps its own).
    for (IAgent* agent : std::vector<IAgent*>(AgentManager::AllAgents()))
    {
        NetworkObject* object = agent != nullptr ? agent->NetObject() : nullptr;
        // The agent counts as the player's if either its input authority or its own player
        // reference matches.
        if (object != nullptr && object->Runner() == &runner &&
            (object->InputAuthority() == player || agent->PlayerRef() == player))
        {
            // The loop runs over a copy of the agent list, so a despawn that changes the registry
            // does not disturb it.
            agent->DespawnObject();
            break;
        }
    }
    if (Core::ITeamManager* teams = TeamsOf(runner))
    {
        teams->LeaveTeam(player);
    }
    // The runner forgets a leaver's player object before it reports the leave: the record is found by its
    // input authority among the session's objects.
    for (NetworkObject* object : runner.SpawnedObjects())
    {
        // The Bot test spares a bot's record held under the same reference, and the state
        // authority test leaves out objects this runner may not decide over.
        if (object != nullptr && object->InputAuthority() == player && object->HasStateAuthority() &&
            object->GetComponent<Player>() != nullptr && object->GetComponent<Bot>() == nullptr)
        {
            // Despawning may change the collection being walked, so the loop must end right after
            // it.
            runner.Despawn(*object);
            break;
        }
    }
}

} // namespace Vantrel::Engine
