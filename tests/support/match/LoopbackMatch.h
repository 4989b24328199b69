#pragma once

// A whole match in this process without a test framework, for benchmarks and tools: a host or dedicated
// server and its clients over the loopback, the content set's tables and shipped data prefabs, the game
// manager and the match's managers from their data prefabs, real bot records (the runner prefab's bot
// controller drives their runners), the level-object managers, a level file read by the game's level
// reader and built by the real level builder on every peer, the race world (dead zone, follow camera and
// checkpoint ranking) and the shipped runners at the mode's spawn points. The frame loop is stepped on the
// engine's virtual clock. What goes wrong throws std::runtime_error.
//
// Use:
//     LoopbackMatch match;
//     match.Open(GameMode::Server, 1, 3, Data::ModeType::Main);   // the peers, managers and records
//     match.BuildLevel(MatchLevelFile::Read(file));                  // every peer's level, the race world
//     match.EnterLoading();                                          // every peer in Loading
//     match.SpawnRunners();                                          // runners at the spawn points
//     match.StepUntilEntered(GamePhase::Running);
//
// Every peer keeps its own agent and player registries (services of its runner), which its own copies of
// the participants and runners enter; the caller's code reads the state authority's, inside a scope of its
// runner from Open on, as in the match fixture. The event bus is the process's. One LoopbackMatch lives at a
// time.

#include "app/startup/StartupPrefabs.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "hero/bots/Bot.h"
#include "hero/camera/CameraFollowerController.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/MatchInteractionKinds.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "modes/GameModeManager.h"
#include "modes/MatchPrefabs.h"
#include "modes/phases/GamePhaseManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/LoopbackTransport.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tests/session/support/AuthorityScope.h"
#include "tests/support/match/InGameSceneStandIn.h"
#include "tests/support/match/LoopbackMatchPeers.h"
#include "tests/support/match/MatchBuildServices.h"
#include "tests/support/match/MatchContent.h"
#include "tests/support/match/MatchLevel.h"
#include "tests/support/match/MatchParticipant.h"
#include "tests/support/match/PeerLevelObjects.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class LoopbackMatch final : public LoopbackMatchPeers
{
public:
    static constexpr int kLives = 2;

    LoopbackMatch()
    {
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _modes = &Platform::GameObject::Create("GameModeManager").AddComponent<GameModeManager>();
        _content = std::make_unique<MatchContent>(VANTREL_CONTENT_DIR, Templates());
        _buildServices = std::make_shared<MatchBuildServices>(*_modes);
        Core::VT::SetAgentManager(std::static_pointer_cast<Core::IAgentManager>(_agentRegistry));
        Core::VT::SetPlayerManager(std::static_pointer_cast<Core::IPlayerManager>(_playerRegistry));
        IGameSceneManager::SetInstance(&_scenes);
    }

    ~LoopbackMatch() override
    {
        IGameSceneManager::SetInstance(nullptr);
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(nullptr));
        _authorityScope.reset();
        CloseEngine();
        _content.reset();
        Core::VT::SetAgentManager(static_cast<Core::IAgentManager*>(nullptr));
        Core::VT::SetPlayerManager(static_cast<Core::IPlayerManager*>(nullptr));
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        IGameModeManager::SetInstance(nullptr);
    }

    LoopbackMatch(const LoopbackMatch&) = delete;
    LoopbackMatch& operator=(const LoopbackMatch&) = delete;

    // The session: the state authority (Host or Server), its clients, the racing bots after the humans,
    // the mode; the game manager, the match managers and the level-object managers on every peer. Clients
    // that only watch get no player record, so they have no runner and every runner is a bot's.
    void Open(GameMode authority, int clients, int bots, Data::ModeType mode,
              Platform::Net::LinkConditions link = {0.05, 0.0, 0.05}, bool clientsWatchOnly = false)
    {
        UseNetwork(link, 23);
        _modes->SetMode(mode);
        NetworkObject& gameTemplate = SessionPrefabs::RegisterGameManager(Templates(), VANTREL_CONTENT_DIR);
        NetworkObject& matchTemplate = MatchPrefabs::RegisterMatchManagers(Templates(), VANTREL_CONTENT_DIR);
        _participantTemplate = &MakeTemplate<MatchParticipant>("Participant");
        _botTemplate = &MakeTemplate<Bot>("Bot");
        StartAuthority(authority);
        _authorityScope.emplace(Authority());
        for (int i = 0; i < clients; ++i)
        {
            JoinClient();
        }
        _gameId = SpawnOrThrow(gameTemplate).Id();
        _matchId = SpawnOrThrow(matchTemplate).Id();
        std::int32_t nextId = 0;
        int humans = 0;
        for (NetworkRunner* runner : Peers())
        {
            if (!runner->IsPlayer())
            {
                continue;
            }
            const PlayerRef player = runner->LocalPlayer();
            nextId = std::max(nextId, player.PlayerId() + 1);
            if (runner == &Authority() || !clientsWatchOnly)
            {
                SpawnParticipant(player);
                ++humans;
            }
        }
        for (int i = 0; i < bots; ++i)
        {
            SpawnBot(PlayerRef::FromPlayerId(nextId + i));
        }
        const int expected = humans + bots;
        RequireWithin("the game and match managers on every peer and every player record",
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
                          return PlayerManager::ActivePlayerCount() == expected;
                      });
        NetworkRoomInfo room = Game(Authority()).RoomInfo.Get();
        room.MapCreatorId = Platform::Net::NetworkString<32>("Vantrel");
        room.MapName = Platform::Net::NetworkString<32>("MatchLevel");
        room.Mode = mode;
        Game(Authority()).RoomInfo = room;
        Game(Authority()).Spawned();
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(&Phases(Authority())));
        _levelObjectManagersId =
            SpawnOrThrow(LevelObjects::LevelObjectPrefabs::RegisterManagers(
                             Templates(), VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses()))
                .Id();
        RequireWithin("the level-object managers on every peer",
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              NetworkObject* found = nullptr;
                              if (!runner->TryFindObject(_levelObjectManagersId, found))
                              {
                                  return false;
                              }
                          }
                          return true;
                      });
        SpawnRaceWorld();
    }

    // Places the level's objects on every client, then builds the level on the state authority (its
    // tiles, checkpoints, spawn points and bot triggers, its level objects in the authority's session).
    // A goal area is left out while the match builds no goal-area kind.
    void BuildLevel(std::shared_ptr<UserLevelEditor::UserLevelData> level)
    {
        BuildClientLevels(level);
        BuildAuthorityLevel(std::move(level));
    }
    void BuildClientLevels(const std::shared_ptr<UserLevelEditor::UserLevelData>& level)
    {
        LeaveOutUnbuiltKinds(*level);
        const auto step = [this] { Step(); };
        for (std::size_t i = 0; i < Clients().size(); ++i)
        {
            NetworkObject* managers = nullptr;
            if (!Clients()[i]->TryFindObject(_levelObjectManagersId, managers))
            {
                throw std::runtime_error("a client lacks the level-object managers");
            }
            PeerLevelObjects::Build("Peer" + std::to_string(i + 1), level, _buildServices, *Clients()[i],
                                    *managers, step);
        }
    }
    void BuildAuthorityLevel(std::shared_ptr<UserLevelEditor::UserLevelData> level)
    {
        LeaveOutUnbuiltKinds(*level);
        _level = MatchLevel::Build(std::move(level), _buildServices, &Authority(), [this] { Step(); });
        if (_level.Spawner == nullptr || _level.StartingPoint == nullptr)
        {
            throw std::runtime_error("the level has no starting point");
        }
    }

    // The lobby's request of Loading, on every peer.
    void EnterLoading()
    {
        Phases(Authority()).ChangeState(GamePhase::Loading);
        StepUntilEntered(GamePhase::Loading);
    }

    // One shipped runner per living player at the mode's spawn point for its last rank, then the level
    // scene's ready call (in Loading).
    void SpawnRunners()
    {
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            if (player->Life() > 0)
            {
                SpawnRunner(*player);
            }
        }
        RequireWithin("a runner for every living player",
                      [&] { return static_cast<int>(AgentManager::AllAgents().size()) == Living(); });
        _modes->InGameSceneReady();
    }

    // Steps until every peer is in the phase.
    void StepUntilEntered(GamePhase phase, int maxFrames = 60 * 120)
    {
        RequireWithin(
            "every peer in the phase " + std::to_string(static_cast<int>(phase)),
            [&]
            {
                for (NetworkRunner* runner : Peers())
                {
                    if (Phases(*runner).CurrentPhase() != phase)
                    {
                        return false;
                    }
                }
                return true;
            },
            maxFrames);
    }

    GameManager& Game(NetworkRunner& runner) { return Require(On<GameManager>(runner, _gameId)); }
    GamePhaseManager& Phases(NetworkRunner& runner)
    {
        return Require(On<GamePhaseManager>(runner, _matchId));
    }
    GameModeManager& Modes() { return *_modes; }
    const MatchLevel& Level() const { return _level; }

    const std::filesystem::path& Folder() const { return _content->Folder(); }

    int Living() const
    {
        int n = 0;
        for (const IPlayer* player : PlayerManager::ActivePlayers())
        {
            n += player->Life() > 0 ? 1 : 0;
        }
        return n;
    }

private:
    template <class T> static T& Require(T* found)
    {
        if (found == nullptr)
        {
            throw std::runtime_error("a match manager is missing on a peer");
        }
        return *found;
    }

    NetworkObject& SpawnOrThrow(NetworkObject& prefab)
    {
        NetworkObject* spawned = Authority().Spawn(prefab);
        if (spawned == nullptr)
        {
            throw std::runtime_error("the state authority did not spawn " + prefab.gameObject().Name());
        }
        return *spawned;
    }

    static void LeaveOutUnbuiltKinds(UserLevelEditor::UserLevelData& level)
    {
        if (LevelObjects::MatchInteractionKinds::Create()->Find(UserLevelEditor::InteractionType::GoalArea) ==
            nullptr)
        {
            level.GoalAreaSaves = std::nullopt;
        }
    }

    void SpawnRaceWorld()
    {
        NetworkObject& world =
            MakeTemplate<DeadZoneController>("RaceWorld",
                                             [](Platform::GameObject& root)
                                             {
                                                 root.AddComponent<CheckPointManager>();
                                                 root.AddComponent<CameraFollowerController>();
                                             });
        NetworkObject& spawned = SpawnOrThrow(world);
        const Platform::Net::NetworkId worldId = spawned.Id();
        _buildServices->SetReceiver(*spawned.GetComponent<CheckPointManager>());
        RequireWithin("the race world on every peer",
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (On<DeadZoneController>(*runner, worldId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      });
    }

    void SpawnParticipant(PlayerRef player)
    {
        const std::string uid = "user-" + std::to_string(player.PlayerId());
        Authority().Spawn(*_participantTemplate, std::nullopt, std::nullopt, player,
                          [uid](NetworkRunner&, NetworkObject& o)
                          {
                              auto& p = *o.GetComponent<MatchParticipant>();
                              p.BotFlag = false;
                              p.BotRef = PlayerRef::None();
                              p.Hero = 1;
                              p.Lives = kLives;
                              p.UidValue = Platform::Net::NetworkString<32>(uid);
                          });
    }

    void SpawnBot(PlayerRef player)
    {
        Authority().Spawn(*_botTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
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

    // The shipped runner of the player's hero and skin, prepared as the hero spawner prepares it.
    void SpawnRunner(IPlayer& participant)
    {
        const PlayerRef player = participant.PlayerRef();
        Platform::Transform* at = _level.Spawner->GetPlayerSpawnPoint(
            player.PlayerId(), static_cast<std::uint8_t>(participant.LastRank()));
        const std::int32_t hero = participant.HeroID() > 0 ? participant.HeroID() : 1;
        const std::string address = VTHeroSpawner::GetHeroAssetPath(hero, participant.SkinID());
        Platform::Net::NetworkPrefabId id;
        if (address.empty() || !Templates().TryGetId(address, id))
        {
            id = Templates().RegisterAddress(address);
        }
        NetworkObject* prefab = Templates().TryGetTemplate(id);
        if (prefab == nullptr)
        {
            throw std::runtime_error("no runner prefab at \"" + address + "\"");
        }
        const Platform::Vector3 position = at != nullptr ? at->Position() : Platform::Vector3();
        const std::optional<Platform::Quaternion> rotation =
            at != nullptr ? std::optional<Platform::Quaternion>(at->Rotation()) : std::nullopt;
        NetworkObject* spawned = Authority().Spawn(*prefab, position, rotation, player,
                                                   [player, hero](NetworkRunner&, NetworkObject& o)
                                                   {
                                                       auto& agent =
                                                           *o.GetComponent<VTNetworkObjectController>();
                                                       agent.SetPlayerRef(player);
                                                       agent.DataID = hero;
                                                       agent.SetState(NetState::Active);
                                                   });
        if (spawned == nullptr)
        {
            throw std::runtime_error("the runner of player " + std::to_string(player.PlayerId()) +
                                     " did not spawn");
        }
    }

    GameModeManager* _modes = nullptr;
    std::unique_ptr<MatchContent> _content;
    std::shared_ptr<MatchBuildServices> _buildServices;
    std::shared_ptr<AgentManager> _agentRegistry = std::make_shared<AgentManager>();
    std::shared_ptr<PlayerManager> _playerRegistry = std::make_shared<PlayerManager>();
    // The caller's code reads the state authority's registries; what it builds belongs to no peer.
    std::optional<AuthorityScope> _authorityScope;
    InGameSceneStandIn _scenes;
    MatchLevel _level;
    NetworkObject* _participantTemplate = nullptr;
    NetworkObject* _botTemplate = nullptr;
    Platform::Net::NetworkId _gameId;
    Platform::Net::NetworkId _matchId;
    Platform::Net::NetworkId _levelObjectManagersId;
};

} // namespace Vantrel::Engine::Testing
