#pragma once

// Touch areas on the match fixture: the level-object managers on every peer, the areas placed from their
// data prefabs as the level builder places them (record, session, registration), the runners the fixture's
// real runners on Bullet on the layer "Player". Each peer's copies of the areas are placed in a scope of its
// runner, so they stand in that peer's own part of the physics world and meet only its own runners, as on a
// server of its own.

#include "app/startup/StartupPrefabs.h"
#include "hero/input/InputController.h"
#include "levelobjects/area/TeleportAreaManager.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/RunnerScope.h"
#include "platform/physics/LayerMask.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

#include <functional>

namespace Vantrel::Engine::Testing
{

// The boosts the areas start, as the boost service would be asked for them.
class RecordingBoosts final : public Item::IBoostStarter
{
public:
    struct Start
    {
        PlayerRef Player;
        Item::BoostKindType Kind;
        Platform::Vector3 Velocity;
        float Angle;
        Platform::Net::Tick Tick;
    };

    void StartBoost(IAgent& agent, Item::BoostKindType kind, const Platform::Vector3& velocity,
                    float angle) override
    {
        const Platform::Net::NetworkRunner* runner =
            agent.NetObject() != nullptr ? agent.NetObject()->Runner() : nullptr;
        started.push_back({agent.PlayerRef(), kind, velocity, angle,
                           runner != nullptr ? runner->Tick() : Platform::Net::Tick()});
    }

    int CountFor(PlayerRef player) const
    {
        int n = 0;
        for (const Start& start : started)
        {
            n += start.Player == player ? 1 : 0;
        }
        return n;
    }

    std::vector<Start> started;
};

class AreasFixture : public LevelObjectsFixture
{
protected:
    // The level is the fixture's straight run of tiles (tops at y 1, a bump from x 35 to 38, the spawn
    // places from x 3 to 7): an area's centre, half a cell above the tiles, two cells apart from x 9.
    static Platform::Vector3 PlaceOf(Cell cell)
    {
        return Platform::Vector3(9.0f + 2.0f * static_cast<float>(cell.x), 1.5f, 0.0f);
    }
    // Where a runner stands in the area of the cell.
    static Platform::Vector3 GroundOf(Cell cell)
    {
        return PlaceOf(cell) - Platform::Vector3(0.0f, 0.5f, 0.0f);
    }
    static constexpr Platform::Vector3 kAway{1.5f, 1.0f, 0.0f};

    // The state authority's runner of the player (bots' runners included, which no input authority names).
    VTNetworkObjectController& RunnerOf(PlayerRef player)
    {
        for (IAgent* agent : AgentManager::AllAgents())
        {
            auto* runner = dynamic_cast<VTNetworkObjectController*>(agent);
            if (runner != nullptr && runner->PlayerRef() == player)
            {
                return *runner;
            }
        }
        throw std::runtime_error("no runner for " + player.ToString());
    }
    void MoveTo(PlayerRef player, Platform::Vector3 position)
    {
        RunnerOf(player).NetworkCC()->Teleport(position + Platform::Vector3(0.0f, 0.05f, 0.0f));
    }
    void MoveOnto(PlayerRef player, Cell cell) { MoveTo(player, GroundOf(cell)); }
    // Back to the level's start, away from every area.
    void MoveAway(PlayerRef player) { MoveTo(player, kAway); }

    static void LoadAreaPrefabs()
    {
        LoadLevelObjectPrefabs({"levelobjects/DeadArea", "levelobjects/GoalArea",
                                "levelobjects/InstantBoostArea", "levelobjects/SmallBoostPad",
                                "levelobjects/TeleportArea", "levelobjects/WirePoint",
                                "levelobjects/TriggerArea", "levelobjects/TutorialTrigger"});
    }

    // The match on the shipped first level (unless the test set `levelData`) with the shipped runners, the
    // managers on every peer, up to the race (every peer running) with the runners away from every area.
    void StartAreas(GameMode authority, int clients, int bots = 0, Data::ModeType mode = Data::ModeType::Main,
                    bool run = true)
    {
        if (!levelData)
        {
            levelData = MatchLevelFile::FirstSteps();
        }
        standInRunners = false;
        StartMatch(authority, clients, bots, mode);
        NetworkObject& managers = LevelObjects::LevelObjectPrefabs::RegisterManagers(
            _templates, VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses());
        NetworkObject* spawned = _server->Spawn(managers);
        ASSERT_NE(spawned, nullptr);
        _managersId = spawned->Id();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (On<LevelObjects::TeleportAreaManager>(*runner, _managersId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        LoadAreaPrefabs();
        if (run)
        {
            RunRace();
            PrepareRunners();
        }
    }

    // The state authority's runners on the layer the areas look for, away from every area.
    void PrepareRunners()
    {
        const int player = Platform::LayerMask::NameToLayer("Player");
        for (IAgent* agent : AgentManager::AllAgents())
        {
            if (auto* runner = dynamic_cast<VTNetworkObjectController*>(agent))
            {
                runner->gameObject().SetLayer(player);
                runner->NetworkCC()->Teleport(kAway + Platform::Vector3(0.0f, 0.05f, 0.0f));
            }
        }
        Step(5);
    }

    // The prefab at the place on every peer, each copy in its peer's part of the world: `build(component,
    // peer)` applies the record, the session and the registration as the builder does.
    template <class T>
    void PlaceArea(const char* address, Cell key, Platform::Vector3 at,
                   const std::function<void(T&, NetworkRunner&)>& build)
    {
        for (NetworkRunner* runner : Peers())
        {
            const Platform::Net::RunnerScope asPeer(*runner);
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
            ASSERT_NE(object, nullptr) << address;
            object->transform().SetPosition(at);
            T* area = object->GetComponent<T>();
            ASSERT_NE(area, nullptr) << address;
            build(*area, *runner);
            _placed[runner][key] = object;
        }
    }

    template <class T> T& ServerCopy(Cell key) { return At<T>(*_server, key); }

    // A stretch of the level without areas where a runner may run a little.
    static constexpr Platform::Vector3 kSteerLane{44.0f, 1.0f, 0.0f};

    // The player steers in the direction from now on, through its own peer's input of its runner.
    void SteerInput(PlayerRef player, float x)
    {
        for (NetworkRunner* peer : Peers())
        {
            for (NetworkObject* object : peer->SpawnedObjects())
            {
                auto* runner =
                    object != nullptr ? object->GetComponent<VTNetworkObjectController>() : nullptr;
                auto* input = object != nullptr ? object->GetComponent<InputController>() : nullptr;
                if (runner != nullptr && input != nullptr && object->HasInputAuthority() &&
                    runner->PlayerRef() == player)
                {
                    input->SetJoystickMovement(Platform::Vector2(x, 0.0f));
                }
            }
        }
    }

    RecordingBoosts _boosts;
    ScopedInstance<Item::IBoostStarter> _boostsInstance{&_boosts};
};

} // namespace Vantrel::Engine::Testing
