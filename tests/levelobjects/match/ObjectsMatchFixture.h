#pragma once

// Level objects of this match fixture built from a level file: one level record holding pick-ups, box
// obstacles, a belt, a one-way platform, a spring, a standing moving platform and a rail carrying a moving
// platform, written with the level serializer, read back and built by the real level builder on every peer
// with that peer's session (the match fixture's level-object managers), so each peer's objects register
// with that peer's copy of the managers. The shipped runners race on it, the clients' own runners steered
// by scripted input records.
//
// Each peer's builder places its objects in a scope of its session, so they stand in that peer's part of the
// physics world: the authority's runners meet the authority's objects only, and the clients' copies follow
// the calls the network delivers.

#include "level/RailConnection.h"
#include "level/UserConveyorBeltSave.h"
#include "level/UserInteractionRailSave.h"
#include "level/UserJumpSpringSave.h"
#include "level/UserMovingPlatformSave.h"
#include "level/UserOneWayPlatformSave.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "tests/levelobjects/match/RunnerInputScript.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ObjectsMatchFixture : public LevelObjectsFixture
{
protected:
    using Grid = UserLevelEditor::Grid;

    static constexpr Grid kItemBox{10, 0};
    static constexpr Grid kManaOrb{16, 0};
    static constexpr Grid kLifeOrb{22, 0};
    static constexpr Grid kBoxObstacle{28, 0};
    static constexpr Grid kBelt{40, 0};
    static constexpr Grid kOneWay{60, 2};
    static constexpr Grid kSpring{80, 0};
    static constexpr Grid kStanding{120, 3};
    static constexpr Grid kRailStart{96, 4};
    static constexpr Grid kRailEnd{104, 4};
    static constexpr Grid kRailPlatform{100, 4};
    static constexpr float kBeltSpeed = 2.0f;

    // The flat run of tiles with one object of every kind of this part of the level objects.
    static std::shared_ptr<UserLevelEditor::UserLevelData> EveryKindLevel()
    {
        using namespace UserLevelEditor;
        auto level = MatchLevelFile::FlatRun();
        level->ItemBoxSaves = std::vector<UserItemBoxSave>(1);
        (*level->ItemBoxSaves)[0].Grid = kItemBox;
        level->ManaOrbSaves = std::vector<UserManaOrbSave>(1);
        (*level->ManaOrbSaves)[0].Grid = kManaOrb;
        level->LifeOrbSaves = std::vector<UserLifeOrbSave>(1);
        (*level->LifeOrbSaves)[0].Grid = kLifeOrb;
        level->BoxObstacleSaves = std::vector<UserBoxObstacleSave>(1);
        (*level->BoxObstacleSaves)[0].Grid = kBoxObstacle;
        level->ConveyorBeltSaves = std::vector<UserConveyorBeltSave>(1);
        auto& belt = (*level->ConveyorBeltSaves)[0];
        belt.Grid = kBelt;
        belt.Length = 4;
        belt.Speed = kBeltSpeed;
        belt.Direction = ConveyorBeltDirection::Right;
        level->OneWayPlatformSaves = std::vector<UserOneWayPlatformSave>(1);
        (*level->OneWayPlatformSaves)[0].Grid = kOneWay;
        (*level->OneWayPlatformSaves)[0].Length = 4;
        level->JumpSpringSaves = std::vector<UserJumpSpringSave>(1);
        (*level->JumpSpringSaves)[0].Grid = kSpring;
        level->MovingPlatformSaves = std::vector<UserMovingPlatformSave>(2);
        (*level->MovingPlatformSaves)[0].Grid = kStanding;
        (*level->MovingPlatformSaves)[0].Length = 3;
        (*level->MovingPlatformSaves)[1].Grid = kRailPlatform;
        (*level->MovingPlatformSaves)[1].Length = 3;
        level->InteractionRailSaves = std::vector<UserInteractionRailSave>(1);
        (*level->InteractionRailSaves)[0].Grid = kRailStart;
        (*level->InteractionRailSaves)[0].TargetGrid = kRailEnd;
        RailConnection link;
        link.Grid = kRailPlatform;
        level->RailConnections = std::vector<RailConnection>{link};
        return level;
    }

    // The match with the managers on every peer and the level built on each, up to Running.
    void StartOnEveryKind(GameMode authority, int clients,
                          Platform::Net::LinkConditions link = {0.05, 0.0, 0.05})
    {
        levelData = EveryKindLevel();
        levelObjectManagers = true;
        StartMatch(authority, clients, 0, Data::ModeType::Main, link);
        _managersId = _levelObjectManagersId;
        for (NetworkRunner* peer : Peers())
        {
            _spawners[peer] = SpawnerOf(*peer);
            ASSERT_NE(_spawners[peer], nullptr);
        }
        RunRace();
        for (std::size_t i = 0; i < _clients.size(); ++i)
        {
            _scripts.push_back(std::make_unique<RunnerInputScript>());
            _clients[i]->AddCallbacks(*_scripts.back());
        }
    }

    // The level builder that placed the peer's objects: the one in the scene of the peer's managers.
    UserLevelEditor::LevelSpawner* SpawnerOf(NetworkRunner& peer)
    {
        if (&peer == _server)
        {
            return _level.Spawner;
        }
        return LevelObjects::FindInScene<UserLevelEditor::LevelSpawner>(
            ItemBoxes(peer).gameObject().GetScene());
    }

    // The peer's copy of the built object at the cell.
    template <class T> T& Built(NetworkRunner& peer, Grid cell)
    {
        Platform::Transform* at = _spawners.at(&peer)->FindInteraction(cell);
        if (at == nullptr || at->gameObject().GetComponent<T>() == nullptr)
        {
            throw std::runtime_error("no such object built at " + std::to_string(cell.X) + "," +
                                     std::to_string(cell.Y));
        }
        return *at->gameObject().GetComponent<T>();
    }
    // Where the state authority's copy of the object at the cell stands.
    Platform::Vector3 CenterOf(Grid cell)
    {
        Platform::Transform* at = _spawners.at(_server)->FindInteraction(cell);
        if (at == nullptr)
        {
            throw std::runtime_error("nothing built at " + std::to_string(cell.X) + "," +
                                     std::to_string(cell.Y));
        }
        return at->Position();
    }

    // The i-th client, its player and its script.
    PlayerRef ClientPlayer(std::size_t i) const { return _clients.at(i)->LocalPlayer(); }
    RunnerInputScript& Script(std::size_t i) { return *_scripts.at(i); }

    Platform::Vector3 RunnerPosition(PlayerRef player) { return RunnerOf(player).transform().Position(); }

    std::map<NetworkRunner*, UserLevelEditor::LevelSpawner*> _spawners;
    std::vector<std::unique_ptr<RunnerInputScript>> _scripts;
};

} // namespace Vantrel::Engine::Testing
