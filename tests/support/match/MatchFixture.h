#pragma once

// The match fixture: a host or dedicated server and its clients in this process over the loopback (50 ms
// delay and 5 % loss unless asked otherwise), the content set's tables, the game manager and the match's
// managers from their data prefabs, one participant per player and per bot, real runners on a small level of
// Bullet colliders, the mode rules, and a world spawner standing in for the level scene's hero spawner. The
// frame loop is stepped tick by tick on the engine's virtual clock.
//
// Every peer of the process shares the process-wide registries and the event bus; the participants and
// runners register their state authority's copies only, and the locator entries point at the state
// authority's managers, as a peer of its own process would see them.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/VT.h"
#include "hero/camera/CameraFollowerController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/world/DeadZoneController.h"
#include "levelobjects/model/OrbAcquireDelayTimer.h"
#include "levelobjects/model/VTObject.h"
#include "modes/GameModeManager.h"
#include "modes/GamePhaseChangedEvent.h"
#include "modes/MatchPrefabs.h"
#include "modes/PlayerPlayData.h"
#include "modes/StatsManager.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/phases/GamePhaseStateMachine.h"
#include "modes/phases/PhaseAgents.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/spawn/VTHeroSpawnEvent.h"
#include "skills/AgentManager.h"
#include "tests/session/support/SessionTestSupport.h"
#include "tests/support/match/MatchDoubles.h"
#include "tests/support/match/MatchParticipant.h"
#include "tests/support/match/MatchRunner.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The small level: a floor, the first round's starting point with four places, a pool of two spawn points
// with four child points each, and the default spawn point.
struct MatchLevel
{
    Platform::Transform* Floor = nullptr;
    Platform::Transform* StartingPoint = nullptr;
    Platform::Transform* SpawnPointPool = nullptr;
    Platform::Transform* DefaultSpawnPoint = nullptr;

    static MatchLevel Build()
    {
        MatchLevel level;
        Platform::GameObject& floor = Platform::GameObject::Create("Floor");
        floor.transform().SetPosition(Platform::Vector3(0.0f, -1.0f, 0.0f));
        floor.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(200.0f, 1.0f, 20.0f));
        level.Floor = &floor.transform();
        level.StartingPoint = &Place("StartingPoint", nullptr, Platform::Vector3(0.0f, 0.0f, 0.0f));
        for (int i = 0; i < 4; ++i)
        {
            Place("ChildPoint", level.StartingPoint, Platform::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        }
        level.SpawnPointPool = &Place("SpawnPointPool", nullptr, Platform::Vector3());
        for (int p = 0; p < 2; ++p)
        {
            Platform::Transform& point = Place("SpawnPoint", level.SpawnPointPool,
                                               Platform::Vector3(40.0f * static_cast<float>(p), 0.0f, 0.0f));
            for (int i = 0; i < 4; ++i)
            {
                Place("ChildPoint", &point,
                      Platform::Vector3(40.0f * static_cast<float>(p) + static_cast<float>(i), 0.0f, 0.0f));
            }
        }
        level.DefaultSpawnPoint = &Place("DefaultSpawnPoint", nullptr, Platform::Vector3(-5.0f, 0.0f, 0.0f));
        return level;
    }

private:
    static Platform::Transform& Place(const std::string& name, Platform::Transform* parent,
                                      Platform::Vector3 at)
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        if (parent != nullptr)
        {
            object.transform().SetParent(parent);
        }
        object.transform().SetPosition(at);
        return object.transform();
    }
};

class MatchFixture : public LoopbackPeers, public Platform::EventListener<VTHeroSpawnEvent>
{
protected:
    static constexpr int kLives = 2;

    void SetUp() override
    {
        LoopbackPeers::SetUp();
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _modes = &Platform::GameObject::Create("GameModeManager").AddComponent<GameModeManager>();
        _level = MatchLevel::Build();
        Platform::EventBus::Register<VTHeroSpawnEvent>(*this);
    }

    void TearDown() override
    {
        Platform::EventBus::Unregister<VTHeroSpawnEvent>(*this);
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(nullptr));
        LoopbackPeers::TearDown();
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
            SpawnParticipant(PlayerRef::FromPlayerId(nextId + i), true);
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
    }

    // The scene's race world as the state authority spawns it: the dead zone and the follow camera.
    void SpawnRaceWorld()
    {
        NetworkObject& world = MakeTemplate<DeadZoneController>(
            "RaceWorld", [](Platform::GameObject& root) { root.AddComponent<CameraFollowerController>(); });
        NetworkObject* spawned = _server->Spawn(world);
        ASSERT_NE(spawned, nullptr);
        _worldId = spawned->Id();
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

    // The world's spawn of a runner for the player, at the mode's spawn point for its last rank.
    MatchRunner* SpawnRunner(PlayerRef player)
    {
        IPlayer* participant = PlayerManager::Get(player);
        const int rank = participant != nullptr ? participant->LastRank() : 0;
        Platform::Transform* at = _modes->GetSpawnPoint(player, rank, _level.SpawnPointPool,
                                                        _level.StartingPoint, _level.DefaultSpawnPoint);
        const Platform::Vector3 position = at != nullptr ? at->Position() : Platform::Vector3();
        spawnPlaces[player] = at;
        const bool bot = participant != nullptr && participant->IsBot();
        NetworkObject* object =
            _server->Spawn(*_runnerTemplate, position, std::nullopt, bot ? PlayerRef::None() : player,
                           [player, bot](NetworkRunner&, NetworkObject& o)
                           {
                               auto& runner = *o.GetComponent<MatchRunner>();
                               runner.DataID = 1;
                               runner.BotRef = bot ? player : PlayerRef::None();
                               runner.SetState(NetState::Active);
                           });
        ++spawnRequests;
        return object != nullptr ? object->GetComponent<MatchRunner>() : nullptr;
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
        if (event.EventType != VTHeroSpawnEvent::E::Spawn || !spawnerEnabled || _server == nullptr)
        {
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

    // Counts the phase-change events: every peer's entry raises one in this process.
    class PhaseEntries final : public Platform::EventListener<GamePhaseChangedEvent>
    {
    public:
        explicit PhaseEntries(std::map<GamePhase, int>& counts) : _counts(counts)
        {
            Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
        }
        ~PhaseEntries() override { Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this); }
        PhaseEntries(const PhaseEntries&) = delete;
        PhaseEntries& operator=(const PhaseEntries&) = delete;
        void OnEvent(const GamePhaseChangedEvent& event) override
        {
            ++_counts[event.Phase];
            order.push_back(event.Phase);
        }
        std::vector<GamePhase> order;

    private:
        std::map<GamePhase, int>& _counts;
    };

    GameModeManager* _modes = nullptr;
    MatchLevel _level;
    NetworkObject* _gameTemplate = nullptr;
    NetworkObject* _matchTemplate = nullptr;
    NetworkObject* _participantTemplate = nullptr;
    NetworkObject* _runnerTemplate = nullptr;
    NetworkRunner* _server = nullptr;
    std::vector<NetworkRunner*> _clients;
    Platform::Net::NetworkId _gameId;
    Platform::Net::NetworkId _matchId;
    Platform::Net::NetworkId _worldId;
    int _expectedPlayers = 0;
    FakeSceneManager _scenes;
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};

    std::map<GamePhase, int> entered;
    PhaseEntries _entries{entered};
    bool spawnerEnabled = true;
    // The spawner throws, as a broken level would.
    bool failSpawns = false;
    std::map<PlayerRef, int> spawnedInRound;
    std::map<PlayerRef, Platform::Transform*> spawnPlaces;
    int spawnRequests = 0;
};

} // namespace Vantrel::Engine::Testing
