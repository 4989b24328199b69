#pragma once

// Level objects on the match fixture: the level-object managers spawned from their data prefab by the state
// authority, and per peer the objects of a level placed from their data prefabs as the level builder places
// them (record, session, registration with the peer's own manager), all at the same places on every peer.
// The runners are the fixture's real runners on Bullet; a runner touches an object by being moved onto it
// on the state authority.

#include "app/startup/StartupPrefabs.h"
#include "level/UserBoxObstacleSave.h"
#include "level/UserItemBoxSave.h"
#include "level/UserLifeOrbSave.h"
#include "level/UserManaOrbSave.h"
#include "levelobjects/box/BoxObstacle.h"
#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/pickups/ItemBox.h"
#include "levelobjects/pickups/ItemBoxManager.h"
#include "levelobjects/pickups/LifeOrb.h"
#include "levelobjects/pickups/ManaOrb.h"
#include "platform/engine/PrefabRegistry.h"
#include "tests/levelobjects/support/RecordingStatusEffects.h"
#include "tests/support/match/MatchFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class LevelObjectsFixture : public MatchFixture
{
protected:
    using Cell = Platform::Vector2Int;

    // Where the level's objects stand: away from the spawn points (x 0 to 3), on the floor.
    static Platform::Vector3 PlaceOf(Cell cell)
    {
        return Platform::Vector3(10.0f + 3.0f * static_cast<float>(cell.x), 0.0f,
                                 3.0f * static_cast<float>(cell.y));
    }

    // The match, the managers on every peer and the runners, up to the given phase of the first round.
    void StartWithObjects(GameMode authority, int clients, int bots,
                          Data::ModeType mode = Data::ModeType::Main,
                          Platform::Net::LinkConditions link = {0.05, 0.0, 0.05})
    {
        if (!levelData)
        {
            levelData = MatchLevelFile::FlatRun();
        }
        standInRunners = !shippedRunners;
        StartMatch(authority, clients, bots, mode, link);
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
                              if (On<LevelObjects::ItemBoxManager>(*runner, _managersId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
    }

    // Places the prefab at the cell on every peer and registers it as the builder does.
    template <class TComponent, class TSave, class TManager> void Place(const std::string& address, Cell cell)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
            ASSERT_NE(object, nullptr) << address;
            object->transform().SetPosition(PlaceOf(cell));
            auto* component = object->GetComponent<TComponent>();
            ASSERT_NE(component, nullptr) << address;
            TSave save;
            save.Grid = UserLevelEditor::Grid(cell.x, cell.y);
            component->SetUserData(save);
            component->SetRunner(runner);
            On<TManager>(*runner, _managersId)->Register(*component);
            _placed[runner][cell] = object;
        }
    }

    void PlaceItemBox(Cell cell)
    {
        Place<LevelObjects::ItemBox, UserLevelEditor::UserItemBoxSave, LevelObjects::ItemBoxManager>(
            "levelobjects/ItemBox", cell);
    }
    void PlaceLifeOrb(Cell cell)
    {
        Place<LevelObjects::LifeOrb, UserLevelEditor::UserLifeOrbSave, LevelObjects::ItemBoxManager>(
            "levelobjects/LifeOrb", cell);
    }
    void PlaceManaOrb(Cell cell)
    {
        Place<LevelObjects::ManaOrb, UserLevelEditor::UserManaOrbSave, LevelObjects::ItemBoxManager>(
            "levelobjects/ManaOrb", cell);
    }
    void PlaceBoxObstacle(Cell cell)
    {
        Place<LevelObjects::BoxObstacle, UserLevelEditor::UserBoxObstacleSave,
              LevelObjects::BoxObstacleManager>("levelobjects/BoxObstacle", cell);
    }

    // The peer's copy of the object at the cell.
    template <class T> T& At(NetworkRunner& runner, Cell cell)
    {
        return *_placed.at(&runner).at(cell)->GetComponent<T>();
    }

    LevelObjects::ItemBoxManager& ItemBoxes(NetworkRunner& runner)
    {
        return *On<LevelObjects::ItemBoxManager>(runner, _managersId);
    }
    LevelObjects::BoxObstacleManager& Boxes(NetworkRunner& runner)
    {
        return *On<LevelObjects::BoxObstacleManager>(runner, _managersId);
    }

    // The state authority's runner of the player.
    VTNetworkObjectController& RunnerOf(PlayerRef player)
    {
        auto* agent = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
        if (agent == nullptr)
        {
            throw std::runtime_error("no runner for " + player.ToString());
        }
        return *agent;
    }

    // Moves the player's runner onto the cell (or anywhere) on the state authority.
    void MoveTo(PlayerRef player, Platform::Vector3 position)
    {
        RunnerOf(player).NetworkCC()->Teleport(position + Platform::Vector3(0.0f, 0.05f, 0.0f));
    }
    void MoveOnto(PlayerRef player, Cell cell) { MoveTo(player, PlaceOf(cell)); }
    // Back to the runner's start, away from every object.
    void MoveAway(PlayerRef player) { MoveTo(player, Platform::Vector3(-3.0f, 0.0f, 0.0f)); }

    // Spawns the runners and steps into the race (every peer has entered Running).
    void RunRace()
    {
        LoadAndStart();
        ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    }

    bool ShownEverywhere(Cell cell, bool shown)
    {
        for (NetworkRunner* runner : Peers())
        {
            const Platform::GameObject* object = _placed.at(runner).at(cell);
            if (auto* box = object->GetComponent<LevelObjects::ItemBoxBase>();
                box != nullptr && box->IsShown() != shown)
            {
                return false;
            }
            if (auto* box = object->GetComponent<LevelObjects::BoxObstacle>();
                box != nullptr && box->IsShown() != shown)
            {
                return false;
            }
        }
        return true;
    }

    struct CellOrder
    {
        bool operator()(const Cell& a, const Cell& b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
    };

    // The shipped runners race in place of the MatchRunner stand-ins.
    bool shippedRunners = false;
    Platform::Net::NetworkId _managersId;
    std::map<NetworkRunner*, std::map<Cell, Platform::GameObject*, CellOrder>> _placed;
    RecordingStatusEffects _statusEffects;
    ScopedInstance<StatusEffect::IStatusEffectRegistry> _statusEffectsInstance{&_statusEffects};
};

} // namespace Vantrel::Engine::Testing
