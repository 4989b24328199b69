#pragma once

// The match fixture: a host or dedicated server and its clients in this process over the loopback (50 ms
// delay and 5 % loss unless asked otherwise), the content set's tables and shipped data prefabs, the game
// manager and the match's managers from their data prefabs, one participant per player and per bot, a level
// file built by the real level builder, real runners from the shipped runner prefab, the mode rules, and a
// world spawner standing in for the level scene's hero spawner. The frame loop is stepped tick by tick on the
// engine's virtual clock.
//
// Use: derive a test fixture (or use it directly) and call
//     StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);   // host, two clients, one bot
//     LoadAndStart();                                          // Loading, runners at the spawn points
//     PlayRound(winner);                                       // every peer enters Running, the rest die
// Before StartMatch a test may set `levelData` (any level record: it is written to a level file, read back
// and built; default "first-steps"), `racingBots` (bots are real bot records, so the runner prefab's bot
// controller drives their runners), `standInRunners` (the MatchRunner stand-in in place of the shipped
// runner), `levelObjectManagers` (the level-object managers are spawned from their data prefab before the
// build and the level's objects are placed on every peer, each peer's registered with its own managers:
// LevelObjectManager<T>(peer)), `playerRecords` (every human's participant is the real player record, which
// takes its profile from the process's local account, so a test that sets it sets the account seam too) or
// `deferLevelBuild` (then it spawns what the level needs and calls BuildLevel itself). SpawnRaceWorld adds
// the dead zone, the follow camera and the checkpoint ranking. The phase and sync managers of a peer:
// Phases(peer), Countdown(peer), RoundResults(peer), RaceResults(peer).
//
// Every peer keeps its own agent and player registries (services of its runner), which its own copies of
// the participants and runners enter. The test's own code reads the state authority's: from StartMatch to
// TearDown a scope of the state authority's runner stands around it (see LoopbackPeers; each runner opens
// its own scope around what it drives). The event bus and the locator's other entries are the process's; they
// point at the state authority's managers.

#include "app/startup/StartupPrefabs.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "hero/bots/Bot.h"
#include "hero/camera/CameraFollowerController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/MatchInteractionKinds.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/ILevelSpawnPoints.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "modes/GameModeManager.h"
#include "modes/MatchPrefabs.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/phases/GamePhaseStateMachine.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/players/Player.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tests/session/support/SessionTestSupport.h"
#include "tests/support/match/MatchBuildServices.h"
#include "tests/support/match/MatchContent.h"
#include "tests/support/match/MatchDoubles.h"
#include "tests/support/match/MatchLevel.h"
#include "tests/support/match/MatchLevelFile.h"
#include "tests/support/match/MatchParticipant.h"
#include "tests/support/match/MatchPeers.h"
#include "tests/support/match/MatchRunner.h"
#include "tests/support/match/PeerLevelObjects.h"
#include "tests/support/match/PhaseEntries.h"
#include "tests/support/match/TickLog.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

class MatchFixture : public MatchPeers, public Platform::EventListener<VTHeroSpawnEvent>
{
protected:
    // A tick log the server spawns for the player, once the peer has its copy: its id, or an invalid id (with
    // a failure) when the spawn or the copy does not come.
    Platform::Net::NetworkId SpawnTickLog(NetworkRunner& peer, PlayerRef owner)
    {
        NetworkObject* log =
            _server->Spawn(MakeTemplate<TickLog>("TickLog"), Platform::Vector3(), std::nullopt, owner);
        EXPECT_NE(log, nullptr);
        if (log == nullptr)
        {
            return {};
        }
        const Platform::Net::NetworkId id = log->Id();
        EXPECT_GE(StepUntil([&] { return On<TickLog>(peer, id) != nullptr; }), 0);
        return On<TickLog>(peer, id) != nullptr ? id : Platform::Net::NetworkId{};
    }
    // Takes the hook off every peer's copy of the tick log, so that none outlives the state it writes to.
    void UnhookTickLog(Platform::Net::NetworkId id)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (auto* log = On<TickLog>(*peer, id))
            {
                log->onTick = nullptr;
            }
        }
    }

    static constexpr int kLives = 2;

    void SetUp() override
    {
        MatchPeers::SetUp();
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _modes = &Platform::GameObject::Create("GameModeManager").AddComponent<GameModeManager>();
        _content = std::make_unique<MatchContent>(VANTREL_CONTENT_DIR, _templates);
        _buildServices = std::make_shared<MatchBuildServices>(*_modes);
        Core::VT::SetAgentManager(std::static_pointer_cast<Core::IAgentManager>(_agentRegistry));
        Core::VT::SetPlayerManager(std::static_pointer_cast<Core::IPlayerManager>(_playerRegistry));
        Platform::EventBus::Register<VTHeroSpawnEvent>(*this);
    }

    void TearDown() override
    {
        Platform::EventBus::Unregister<VTHeroSpawnEvent>(*this);
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(nullptr));
        MatchPeers::TearDown();
        _content.reset();
        Core::VT::SetAgentManager(static_cast<Core::IAgentManager*>(nullptr));
        Core::VT::SetPlayerManager(static_cast<Core::IPlayerManager*>(nullptr));
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        IGameModeManager::SetInstance(nullptr);
    }

    // The session: the state authority (Host or Server), its clients, the bots after the humans, the mode.
    void StartMatch(GameMode authority, int clients, int bots, Data::ModeType mode,
                    Platform::Net::LinkConditions link = {0.05, 0.0, 0.05})
    {
        UseNetwork(link, 23);
        _modes->SetMode(mode);
        _gameTemplate = &SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR);
        _matchTemplate = &MatchPrefabs::RegisterMatchManagers(_templates, VANTREL_CONTENT_DIR);
        _participantTemplate = &MakeTemplate<MatchParticipant>("Participant");
        _playerTemplate = playerRecords ? &MakeTemplate<Player>("Player") : nullptr;
        _botTemplate = &MakeTemplate<Bot>("Bot");
        _runnerTemplate = &MakeTemplate<MatchRunner>("Runner",
                                                     [](Platform::GameObject& root)
                                                     {
                                                         root.AddComponent<Platform::CharacterController>();
                                                         root.AddComponent<HeroMovementController>();
                                                         Platform::GameObject& model =
                                                             Platform::GameObject::Create("Model");
                                                         model.transform().SetParent(&root.transform());
                                                         model.AddComponent<VTObject>();
                                                         model.AddComponent<OrbAcquireDelayTimer>();
                                                     });
        _server = &StartPeer(authority);
        Step();
        for (int i = 0; i < clients; ++i)
        {
            _clients.push_back(&JoinClient());
        }
        NetworkObject* game = _server->Spawn(*_gameTemplate);
        NetworkObject* match = _server->Spawn(*_matchTemplate);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(match, nullptr);
        _gameId = game->Id();
        _matchId = match->Id();
        std::int32_t nextId = 0;
        for (NetworkRunner* runner : Peers())
        {
            if (runner->IsPlayer())
            {
                const PlayerRef player = runner->LocalPlayer();
                nextId = std::max(nextId, player.PlayerId() + 1);
                SpawnParticipant(player, false);
            }
        }
        for (int i = 0; i < bots; ++i)
        {
            if (racingBots)
            {
                SpawnBot(PlayerRef::FromPlayerId(nextId + i));
            }
            else
            {
                SpawnParticipant(PlayerRef::FromPlayerId(nextId + i), true);
            }
        }
        _expectedPlayers = static_cast<int>(Humans()) + bots;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (On<GameManager>(*runner, _gameId) == nullptr ||
                                  On<GamePhaseManager>(*runner, _matchId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return PlayerManager::ActivePlayerCount() == _expectedPlayers;
                      }),
                  0);
        NetworkRoomInfo room = Game(*_server).RoomInfo.Get();
        room.MapCreatorId = Platform::Net::NetworkString<32>("Vantrel");
        room.MapName = Platform::Net::NetworkString<32>("MatchLevel");
        room.Mode = mode;
        Game(*_server).RoomInfo = room;
        FocusOnAuthority();
        if (levelObjectManagers)
        {
            SpawnLevelObjectManagers();
        }
        if (!deferLevelBuild)
        {
            BuildLevel();
        }
    }

    // Builds the level record (`levelData`, by default "first-steps") through a level file with the real
    // level builder; its level objects take the state authority's session. A kind the match does not build
    // yet is left out of the default level.
    void BuildLevel()
    {
        if (!levelData)
        {
            levelData = MatchLevelFile::FirstSteps();
            if (LevelObjects::MatchInteractionKinds::Create()->Find(
                    UserLevelEditor::InteractionType::GoalArea) == nullptr)
            {
                levelData->GoalAreaSaves = std::nullopt;
            }
        }
        auto read = MatchLevelFile::RoundTrip(*levelData, _content->Folder());
        const auto step = [this] { StepLettingContentLoad(); };
        if (_hasLevelObjectManagers)
        {
            for (std::size_t i = 0; i < _clients.size(); ++i)
            {
                NetworkObject* managers = nullptr;
                ASSERT_TRUE(_clients[i]->TryFindObject(_levelObjectManagersId, managers));
                PeerLevelObjects::Build("Peer" + std::to_string(i + 1), read, _buildServices, *_clients[i],
                                        *managers, step);
            }
        }
        _level = MatchLevel::Build(read, _buildServices, _server, step);
    }

    // The level-object managers from their data prefab, spawned by the state authority, on every peer.
    void SpawnLevelObjectManagers()
    {
        NetworkObject& managers = LevelObjects::LevelObjectPrefabs::RegisterManagers(
            _templates, VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses());
        NetworkObject* spawned = _server->Spawn(managers);
        ASSERT_NE(spawned, nullptr);
        _levelObjectManagersId = spawned->Id();
        _hasLevelObjectManagers = true;
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const std::vector<NetworkRunner*> peers = Peers();
                          return std::all_of(peers.begin(), peers.end(),
                                             [&](NetworkRunner* r)
                                             {
                                                 NetworkObject* found = nullptr;
                                                 return r->TryFindObject(_levelObjectManagersId, found);
                                             });
                      }),
                  0);
    }
    // A peer's copy of a level-object manager (with levelObjectManagers).
    template <class T> T& LevelObjectManager(NetworkRunner& runner)
    {
        T* found = On<T>(runner, _levelObjectManagersId);
        if (found == nullptr)
        {
            throw std::runtime_error("no level-object manager of the asked kind on the peer");
        }
        return *found;
    }

    // One frame, then a moment for the content workers (the theme and the level's templates load there).
    void StepLettingContentLoad()
    {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    // The scene's race world as the state authority spawns it: the dead zone, the follow camera and the
    // checkpoint ranking, which takes the built level's checkpoints on the state authority.
    void SpawnRaceWorld()
    {
        NetworkObject& world =
            MakeTemplate<DeadZoneController>("RaceWorld",
                                             [](Platform::GameObject& root)
                                             {
                                                 root.AddComponent<CheckPointManager>();
                                                 root.AddComponent<CameraFollowerController>();
                                             });
        NetworkObject* spawned = _server->Spawn(world);
        ASSERT_NE(spawned, nullptr);
        _worldId = spawned->Id();
        _buildServices->SetReceiver(*spawned->GetComponent<CheckPointManager>());
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const std::vector<NetworkRunner*> peers = Peers();
                          return std::all_of(peers.begin(), peers.end(),
                                             [&](NetworkRunner* r)
                                             { return On<DeadZoneController>(*r, _worldId) != nullptr; });
                      }),
                  0);
    }
    template <class T> T& World(NetworkRunner& runner) { return *On<T>(runner, _worldId); }

    // The process-wide entries (the match manager's instance, the phase locator) point at the authority's.
    void FocusOnAuthority()
    {
        Game(*_server).Spawned();
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(&Phases(*_server)));
    }

    void SpawnParticipant(PlayerRef player, bool bot)
    {
        if (!bot && _playerTemplate != nullptr)
        {
            // As the world spawn spawns it: the connection's own object, with the match's lives.
            NetworkObject* record = _server->Spawn(*_playerTemplate, std::nullopt, std::nullopt, player,
                                                   [](NetworkRunner&, NetworkObject& o)
                                                   { o.GetComponent<Player>()->Standing.Life = kLives; });
            ASSERT_NE(record, nullptr);
            _server->SetPlayerObject(player, record);
            return;
        }
        const std::string uid = bot ? "bot-Pro1-" + std::to_string(player.PlayerId())
                                    : "user-" + std::to_string(player.PlayerId());
        _server->Spawn(*_participantTemplate, std::nullopt, std::nullopt, bot ? PlayerRef::None() : player,
                       [player, bot, uid](NetworkRunner&, NetworkObject& o)
                       {
                           auto& p = *o.GetComponent<MatchParticipant>();
                           p.BotFlag = bot;
                           p.BotRef = bot ? player : PlayerRef::None();
                           p.Hero = 1;
                           p.Lives = kLives;
                           p.UidValue = Platform::Net::NetworkString<32>(uid);
                       });
    }

    // A bot's real match record, as the launcher spawns it: the runner prefab's bot controller drives the
    // runner of a bot with such a record.
    void SpawnBot(PlayerRef player)
    {
        _server->Spawn(*_botTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                       [player](NetworkRunner&, NetworkObject& o)
                       {
                           auto& bot = *o.GetComponent<Bot>();
                           bot.SetPlayerRef(player);
                           bot.SetPlayerName("Bot" + std::to_string(player.PlayerId()));
                           bot.SetHeroID(1);
                           bot.SetHeroLevel(1);
                           bot.Accuracy = 1.0f;
                       });
    }

    // The world's spawn of a runner for the player, at the mode's spawn point for its last rank, or in the
    // place given (a switched runner's).
    VTNetworkObjectController* SpawnRunner(PlayerRef player, const Platform::Transform* place = nullptr)
    {
        IPlayer* participant = PlayerManager::Get(player);
        const int rank = participant != nullptr ? participant->LastRank() : 0;
        // The level's spawner asks the mode rules, as the hero spawner's request does.
        Platform::Transform* at =
            place == nullptr && _level.Spawner != nullptr
                ? _level.Spawner->GetPlayerSpawnPoint(player.PlayerId(), static_cast<std::uint8_t>(rank))
                : nullptr;
        const Platform::Vector3 position = place != nullptr ? place->Position()
                                           : at != nullptr  ? at->Position()
                                                            : Platform::Vector3();
        const std::optional<Platform::Quaternion> rotation =
            place != nullptr ? std::optional<Platform::Quaternion>(place->Rotation())
            : at != nullptr  ? std::optional<Platform::Quaternion>(at->Rotation())
                             : std::nullopt;
        spawnPlaces[player] = at;
        ++spawnRequests;
        const bool bot = participant != nullptr && participant->IsBot();
        if (standInRunners)
        {
            NetworkObject* object =
                _server->Spawn(*_runnerTemplate, position, rotation, bot ? PlayerRef::None() : player,
                               [player, bot](NetworkRunner&, NetworkObject& o)
                               {
                                   auto& runner = *o.GetComponent<MatchRunner>();
                                   runner.DataID = 1;
                                   runner.BotRef = bot ? player : PlayerRef::None();
                                   runner.SetState(NetState::Active);
                               });
            return object != nullptr ? object->GetComponent<MatchRunner>() : nullptr;
        }
        // The shipped runner of the player's hero and skin, prepared as the hero spawner prepares it.
        const std::int32_t hero =
            participant != nullptr && participant->HeroID() > 0 ? participant->HeroID() : 1;
        const std::int32_t skin = participant != nullptr ? participant->SkinID() : 0;
        NetworkObject& runnerTemplate = RunnerTemplate(hero, skin);
        NetworkObject* object = _server->Spawn(runnerTemplate, position, rotation, player,
                                               [player, hero](NetworkRunner&, NetworkObject& o)
                                               {
                                                   auto& agent = *o.GetComponent<VTNetworkObjectController>();
                                                   agent.SetPlayerRef(player);
                                                   agent.DataID = hero;
                                                   agent.SetState(NetState::Active);
                                               });
        return object != nullptr ? object->GetComponent<VTHeroController>() : nullptr;
    }

    // The template of the shipped runner of the hero in the skin, registered by its address.
    NetworkObject& RunnerTemplate(std::int32_t hero, std::int32_t skin)
    {
        const std::string address = VTHeroSpawner::GetHeroAssetPath(hero, skin);
        Platform::Net::NetworkPrefabId id;
        if (address.empty() || !_templates.TryGetId(address, id))
        {
            id = _templates.RegisterAddress(address);
        }
        NetworkObject* found = _templates.TryGetTemplate(id);
        if (found == nullptr)
        {
            throw std::runtime_error("no runner prefab at \"" + address + "\" for hero " +
                                     std::to_string(hero));
        }
        return *found;
    }

    void SpawnAllRunners()
    {
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            if (player->Life() > 0)
            {
                SpawnRunner(player->PlayerRef());
            }
        }
    }

    // The hero spawner acts on the state authority only, once per player without a runner: every peer of
    // this process raises the spawn event.
    void OnEvent(const VTHeroSpawnEvent& event) override
    {
        if (!spawnerEnabled || _server == nullptr)
        {
            return;
        }
        if (event.EventType == VTHeroSpawnEvent::E::SpawnAtPosition)
        {
            // A switched runner takes the place of the one it replaces, which is despawning.
            if (const Platform::Transform* place = event.SpawnPosition.Get())
            {
                SpawnRunner(event.PlayerRef, place);
            }
            return;
        }
        if (failSpawns)
        {
            throw std::runtime_error("the level has no spawn point");
        }
        const int round = Phases(*_server).CurrentRound();
        const auto spawned = spawnedInRound.find(event.PlayerRef);
        if (PhaseAgents::Find(event.PlayerRef) != nullptr ||
            (spawned != spawnedInRound.end() && spawned->second == round))
        {
            return;
        }
        spawnedInRound[event.PlayerRef] = round;
        SpawnRunner(event.PlayerRef);
    }

    // The lobby's request of Loading, the level scene's first spawn, then its ready call.
    void LoadAndStart()
    {
        Phases(*_server).ChangeState(GamePhase::Loading);
        ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
        SpawnAllRunners();
        ASSERT_GE(StepUntil([&] { return static_cast<int>(AgentManager::AllAgents().size()) == Living(); }),
                  0);
        _modes->InGameSceneReady();
    }

    int Living() const
    {
        int n = 0;
        for (const IPlayer* player : PlayerManager::ActivePlayers())
        {
            n += player->Life() > 0 ? 1 : 0;
        }
        return n;
    }

    // One round: waits for the race, then every runner but the survivor's dies.
    void PlayRound(PlayerRef survivor)
    {
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0) << "round " << Phases(*_server).CurrentRound();
        EXPECT_TRUE(std::all_of(AgentManager::AllAgents().begin(), AgentManager::AllAgents().end(),
                                [](IAgent* a) { return a->Controllable(); }));
        KillAllBut({survivor});
    }

    // The state authority's runner of the player dies.
    void Kill(PlayerRef player)
    {
        IAgent* agent = PhaseAgents::Find(player);
        ASSERT_NE(agent, nullptr) << player.ToString();
        agent->OnDead();
    }

    // Every player's runner dies except the given ones, in registry order.
    void KillAllBut(std::initializer_list<PlayerRef> survivors)
    {
        std::vector<PlayerRef> victims;
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (std::find(survivors.begin(), survivors.end(), agent->PlayerRef()) == survivors.end())
            {
                victims.push_back(agent->PlayerRef());
            }
        }
        for (PlayerRef victim : victims)
        {
            Kill(victim);
        }
    }

    // What the next StartMatch uses (see the top of this file).
    std::shared_ptr<UserLevelEditor::UserLevelData> levelData;
    bool racingBots = false;
    bool standInRunners = false;
    bool deferLevelBuild = false;
    bool levelObjectManagers = false;
    bool playerRecords = false;

    GameModeManager* _modes = nullptr;
    std::unique_ptr<MatchContent> _content;
    std::shared_ptr<MatchBuildServices> _buildServices;
    std::shared_ptr<AgentManager> _agentRegistry = std::make_shared<AgentManager>();
    std::shared_ptr<PlayerManager> _playerRegistry = std::make_shared<PlayerManager>();
    MatchLevel _level;
    NetworkObject* _gameTemplate = nullptr;
    NetworkObject* _matchTemplate = nullptr;
    NetworkObject* _participantTemplate = nullptr;
    NetworkObject* _playerTemplate = nullptr;
    NetworkObject* _botTemplate = nullptr;
    NetworkObject* _runnerTemplate = nullptr;
    Platform::Net::NetworkId _worldId;
    Platform::Net::NetworkId _levelObjectManagersId;
    bool _hasLevelObjectManagers = false;
    int _expectedPlayers = 0;
    FakeSceneManager _scenes;
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};

    bool spawnerEnabled = true;
    // The spawner throws, as a broken level would.
    bool failSpawns = false;
    std::map<PlayerRef, int> spawnedInRound;
    std::map<PlayerRef, Platform::Transform*> spawnPlaces;
    int spawnRequests = 0;
};

} // namespace Vantrel::Engine::Testing
