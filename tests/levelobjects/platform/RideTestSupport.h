#pragma once

// Real runners on Bullet (the movement fixture's agents) with the level objects they stand on or ride,
// built from the shipped data prefabs under content/prefabs/levelobjects/ and registered with the managers
// of a networked template. A session of a server and a predicting client puts each peer's runners and
// level objects on layers of their own, since the peers share this process's physics world.

#include "framework/debug/DebugPrint.h"
#include "level/UserConveyorBeltSave.h"
#include "level/UserInteractionRailSave.h"
#include "level/UserJumpSpringSave.h"
#include "level/UserMovingPlatformSave.h"
#include "level/UserOneWayPlatformSave.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/platform/RideObjectClasses.h"
#include "levelobjects/rail/InteractionRail.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/LinkConditions.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "tests/hero/movement/MovementTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vantrel::Engine::Testing
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using Platform::Net::Tick;
using UserLevelEditor::Grid;

// The data prefabs of the ride objects, loaded and registered with the running engine.
inline void LoadRidePrefabs()
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::PhysicsComponentClasses::Register(*classes);
    Platform::RenderComponentClasses::Register(*classes);
    RideObjectClasses::RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Platform::PrefabLibrary library(options);
    for (const char* name :
         {"ConveyorBelt", "OneWayPlatform", "JumpSpring", "MovingPlatform", "InteractionRail"})
    {
        const std::filesystem::path file = std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" /
                                           "levelobjects" / (std::string(name) + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        library.Add(std::string("levelobjects/") + name, file.string(), text.str());
    }
    library.LoadAndRegister();
}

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

    static void SetLayers(Platform::Transform& root, int layer)
    {
        root.gameObject().SetLayer(layer);
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
        {
            SetLayers(root.GetChild(i), layer);
        }
    }

    template <class T> T& Place(NetworkRunner& peer, const char* address, const Vector3& at)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
        EXPECT_NE(object, nullptr) << address;
        object->transform().SetPosition(at);
        if (const int layer = ObjectLayer(peer); layer >= 0)
        {
            SetLayers(object->transform(), layer);
        }
        T& component = *object->GetComponent<T>();
        component.SetRunner(&peer);
        return component;
    }

    ConveyorBelt& AddBelt(NetworkRunner& peer, const Vector3& at, int length, float speed,
                          ConveyorBeltDirection direction)
    {
        ConveyorBelt& belt = Place<ConveyorBelt>(peer, "levelobjects/ConveyorBelt", at);
        UserLevelEditor::UserConveyorBeltSave save;
        save.Length = length;
        save.Speed = speed;
        save.Direction = direction;
        belt.SetUserData(save);
        Manager<ConveyorBeltManager>(peer).Register(belt);
        return belt;
    }

    OneWayPlatform& AddOneWay(NetworkRunner& peer, const Vector3& at, int length, Grid cell)
    {
        OneWayPlatform& platform = Place<OneWayPlatform>(peer, "levelobjects/OneWayPlatform", at);
        UserLevelEditor::UserOneWayPlatformSave save;
        save.Grid = cell;
        save.Length = length;
        platform.SetUserData(save);
        Manager<OneWayPlatformManager>(peer).Register(cell, platform);
        return platform;
    }

    JumpSpring& AddSpring(NetworkRunner& peer, const Vector3& at, int length, float velocity)
    {
        JumpSpring& spring = Place<JumpSpring>(peer, "levelobjects/JumpSpring", at);
        UserLevelEditor::UserJumpSpringSave save;
        save.Length = length;
        save.Velocity = velocity;
        spring.SetUserData(save);
        return spring;
    }

    MovingPlatform& AddMovingPlatform(NetworkRunner& peer, const Vector3& at, int length)
    {
        MovingPlatform& platform = Place<MovingPlatform>(peer, "levelobjects/MovingPlatform", at);
        UserLevelEditor::UserMovingPlatformSave save;
        save.Length = length;
        platform.SetUserData(save);
        return platform;
    }

    // A rail whose start cell's centre is at the cell itself (cells one world unit wide, centred on 0).
    InteractionRail& AddRail(NetworkRunner& peer, Grid start, Grid end)
    {
        InteractionRail& rail =
            Place<InteractionRail>(peer, "levelobjects/InteractionRail",
                                   Vector3(static_cast<float>(start.X), static_cast<float>(start.Y), 0.0f));
        UserLevelEditor::UserInteractionRailSave save;
        save.Grid = start;
        save.TargetGrid = end;
        rail.SetUserData(save);
        Manager<InteractionRailManager>(peer).RegisterRail(rail, rail.StartGrid(), rail.EndGrid());
        return rail;
    }

    // What the level's rail links do for an object on the rail's centre cell.
    void PutOnRail(NetworkRunner& peer, Grid center, RailObjectMode mode, PlatformObject& platform)
    {
        ASSERT_TRUE(
            Manager<InteractionRailManager>(peer).TryAddStartObject(center, mode, platform.gameObject()));
        Manager<PlatformObjectManager>(peer).Register(platform);
        platform.SetPlatformManager(&Manager<PlatformObjectManager>(peer));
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
