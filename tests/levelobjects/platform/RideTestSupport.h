#pragma once

// Real runners on Bullet (the movement fixture's agents) with the level objects they stand on or ride,
// built from the shipped data prefabs under content/prefabs/levelobjects/ and registered with the managers
// of a networked template. A session of a server and a predicting client puts each peer's runners and
// level objects on layers of their own, since the peers share this process's physics world.

#include "framework/debug/DebugPrint.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/rail/InteractionRail.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/LinkConditions.h"
#include "platform/physics/Physics.h"
#include "tests/hero/movement/MovementTestSupport.h"
#include "tests/levelobjects/platform/RideLevelBuilder.h"
#include "tests/levelobjects/platform/RidePrefabs.h"

namespace Vantrel::Engine::Testing
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using Platform::Net::Tick;
using UserLevelEditor::Grid;

// Steers the client's runner from its input records: the test sets what every tick asks for.
class RideDriver final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::function<MoveInput(std::int32_t tick)> steer;

    void OnInput(NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        input.Set(steer ? steer(runner.Tick().Raw) : MoveInput{});
    }
};

class RidePeers : public MovementPeers
{
protected:
    static constexpr int kServerRunners = 24;
    static constexpr int kClientRunners = 25;
    static constexpr int kServerObjects = 26;
    static constexpr int kClientObjects = 27;

    RideDriver _driver;
    Platform::Net::NetworkObject* _managersTemplate = nullptr;
    std::map<NetworkRunner*, Platform::Net::NetworkId> _managers;
    NetworkRunner* _server = nullptr;
    NetworkRunner* _client = nullptr;

    void SetUp() override
    {
        MovementPeers::SetUp();
        auto& logger = Core::DebugPrint::Instance();
        logger.Init(true, true);
        logger.IsSaveFile = false;
        LoadRidePrefabs();
        _managersTemplate =
            &MakeTemplate<PlatformObjectManager>("RideManagers",
                                                 [](Platform::GameObject& root)
                                                 {
                                                     root.AddComponent<ConveyorBeltManager>();
                                                     root.AddComponent<OneWayPlatformManager>();
                                                     root.AddComponent<InteractionRailManager>();
                                                 });
    }

    void TearDown() override
    {
        MovementPeers::TearDown();
        Core::DebugPrint::Destroy();
    }

    // A single-player peer with the managers (the peer the agents spawn on by default).
    NetworkRunner& StartSingle()
    {
        _peer = &StartPeer(GameMode::Single);
        Step();
        SpawnManagers({_peer});
        return *_peer;
    }

    // A dedicated server and a predicting client over the loopback, each with its own layers.
    void StartServerAndClient(Platform::Net::LinkConditions link, std::uint32_t seed)
    {
        UseNetwork(link, seed);
        _server = &StartPeer(GameMode::Server);
        Step();
        _client = &JoinClient();
        _client->AddCallbacks(_driver);
        _peer = _server;
        Platform::Physics::IgnoreLayerCollision(kServerRunners, kClientRunners, true);
        Platform::Physics::IgnoreLayerCollision(kServerRunners, kClientObjects, true);
        Platform::Physics::IgnoreLayerCollision(kClientRunners, kServerObjects, true);
        Platform::Physics::IgnoreLayerCollision(kServerObjects, kClientObjects, true);
        NetworkRunner* server = _server;
        _template->GetComponent<MovingAgent>()->fromInput = true;
        _template->GetComponent<MovingAgent>()->onSpawned = [server](MovingAgent& a)
        { a.gameObject().SetLayer(a.Runner() == server ? kServerRunners : kClientRunners); };
        SpawnManagers({_server, _client});
    }

    void SpawnManagers(std::vector<NetworkRunner*> peers)
    {
        Platform::Net::NetworkObject* managers = peers.front()->Spawn(*_managersTemplate);
        ASSERT_NE(managers, nullptr);
        const Platform::Net::NetworkId id = managers->Id();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(peers.begin(), peers.end(),
                                             [&](NetworkRunner* p)
                                             { return On<PlatformObjectManager>(*p, id) != nullptr; });
                      }),
                  0);
        for (NetworkRunner* peer : peers)
        {
            _managers[peer] = id;
        }
    }

    template <class T> T& Manager(NetworkRunner& peer) { return *On<T>(peer, _managers.at(&peer)); }

    // The layer a peer's level objects stand on (the prefab's own layers on a single peer).
    int ObjectLayer(NetworkRunner& peer) const
    {
        if (&peer == _server)
        {
            return kServerObjects;
        }
        return &peer == _client ? kClientObjects : -1;
    }

    // The peer's builder of ride objects.
    RideLevelBuilder Builder(NetworkRunner& peer)
    {
        return RideLevelBuilder(peer, Manager<PlatformObjectManager>(peer).gameObject(), ObjectLayer(peer));
    }

    ConveyorBelt& AddBelt(NetworkRunner& peer, const Vector3& at, int length, float speed,
                          ConveyorBeltDirection direction)
    {
        return Builder(peer).AddBelt(at, length, speed, direction);
    }
    OneWayPlatform& AddOneWay(NetworkRunner& peer, const Vector3& at, int length, Grid cell)
    {
        return Builder(peer).AddOneWay(at, length, cell);
    }
    JumpSpring& AddSpring(NetworkRunner& peer, const Vector3& at, int length, float velocity)
    {
        return Builder(peer).AddSpring(at, length, velocity);
    }
    MovingPlatform& AddMovingPlatform(NetworkRunner& peer, const Vector3& at, int length)
    {
        return Builder(peer).AddMovingPlatform(at, length);
    }
    InteractionRail& AddRail(NetworkRunner& peer, Grid start, Grid end)
    {
        return Builder(peer).AddRail(start, end);
    }
    void PutOnRail(NetworkRunner& peer, Grid center, RailObjectMode mode, PlatformObject& platform)
    {
        ASSERT_TRUE(Builder(peer).PutOnRail(center, mode, platform));
    }

    // The client's runner as the server has it, and its predicted copy.
    struct RunnerPair
    {
        MovingAgent* server = nullptr;
        MovingAgent* client = nullptr;
    };

    RunnerPair SpawnClientRunner(const Vector3& at)
    {
        RunnerPair pair;
        pair.server = &SpawnAgent(at, _server, _client->LocalPlayer());
        const Platform::Net::NetworkId id = pair.server->NetworkId();
        EXPECT_GE(StepUntil([&] { return On<MovingAgent>(*_client, id) != nullptr; }), 0);
        pair.client = On<MovingAgent>(*_client, id);
        return pair;
    }

    // Networked places are kept to the millimetre: two of them differ from their true difference by at most
    // that much.
    static float Tolerance() { return 1.01e-3f; }
};

} // namespace Vantrel::Engine::Testing
