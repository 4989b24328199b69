#pragma once

// Block kinds on the match fixture: the level-object managers on every peer, the blocks placed from their
// data prefabs as the level builder places them, the fixture's floor as the level's "Ground". Each peer's
// copies are placed in a scope of its runner, so they stand in that peer's own part of the physics world,
// where only its own runners meet them and its own queries find them; the floor and the tiles are no peer's
// and serve every peer.

#include "levelobjects/blocks/BlinkingBlock.h"
#include "levelobjects/blocks/BlinkingBlockManager.h"
#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/blocks/PushingBlockManager.h"
#include "levelobjects/blocks/SoundBlock.h"
#include "levelobjects/blocks/SoundBlockManager.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "levelobjects/blocks/TouchDropBlockManager.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/RunnerScope.h"
#include "platform/physics/LayerMask.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{

class BlocksFixture : public LevelObjectsFixture
{
protected:
    // Block cells are one world unit; cell (0, 0) is centred here, resting on the floor (top at y −0.5).
    static constexpr float kOriginX = 20.0f;

    static void LoadBlockPrefabs()
    {
        LoadLevelObjectPrefabs({"levelobjects/PushingBlock", "levelobjects/TouchDropBlock",
                                "levelobjects/BlinkingBlock", "levelobjects/SoundBlock"});
    }

    void StartBlocks(GameMode authority, int clients)
    {
        // A level without tiles: the blocks stand on the fixture's floor.
        levelData = MatchLevelFile::FlatRun(0, -1);
        StartWithObjects(authority, clients, 0);
        LoadBlockPrefabs();
        Platform::GameObject& floor = Platform::GameObject::Create("Floor");
        floor.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        floor.transform().SetPosition(Platform::Vector3(0.0f, -1.0f, 0.0f));
        floor.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(200.0f, 1.0f, 20.0f));
    }

    static Platform::Vector3 CellCentre(Cell cell, float originX = kOriginX)
    {
        return Platform::Vector3(originX + static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f);
    }

    // A "Ground" tile (or wall) of one cell, shared by every peer.
    static void AddTiles(Cell cell, float originX = kOriginX) { AddTile(CellCentre(cell, originX)); }

    // A solid "Ground" box of one cell (a wall or a tile of the level), shared by every peer.
    static Platform::GameObject& AddTile(const Platform::Vector3& centre)
    {
        Platform::GameObject& tile = Platform::GameObject::Create("Tile");
        tile.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        tile.transform().SetPosition(centre);
        tile.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(1.0f, 1.0f, 1.0f));
        return tile;
    }

    void PlacePushingBlock(Cell cell, float originX = kOriginX)
    {
        for (NetworkRunner* runner : Peers())
        {
            const Platform::Net::RunnerScope asPeer(*runner);
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/PushingBlock");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(CellCentre(cell, originX));
            auto& block = *object->GetComponent<PushingBlock>();
            block.SetRunner(runner);
            UserLevelEditor::UserPushingBlockSave save;
            save.Grid = UserLevelEditor::Grid(cell.x, cell.y);
            block.SetUserData(save);
            ASSERT_TRUE(Pushing(*runner).Register(cell, block));
            _placed[runner][cell] = object;
        }
    }

    // A touch-drop block standing on the floor at x (each peer's copy, added in the same order everywhere).
    void PlaceTouchDropBlock(Cell key, float x, float duration, float respawn, int warnings = -1)
    {
        for (NetworkRunner* runner : Peers())
        {
            const Platform::Net::RunnerScope asPeer(*runner);
            Platform::GameObject* object =
                Platform::PrefabRegistry::Instantiate("levelobjects/TouchDropBlock");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
            auto& block = *object->GetComponent<TouchDropBlock>();
            if (warnings >= 0)
            {
                block.SetWarningCount(warnings);
            }
            block.SetRunner(runner);
            UserLevelEditor::UserTouchDropBlockSave save;
            save.Duration = duration;
            save.RespawnTime = respawn;
            block.SetUserData(save);
            On<LevelObjects::TouchDropBlockManager>(*runner, _managersId)->AddTouchDropBlock(block);
            _placed[runner][key] = object;
        }
    }

    // Any block kind standing on the floor at x, on every peer: `build(component, peer)` applies the record
    // and registers the copy as the level builder does.
    template <class T, class Build> void PlaceOnEveryPeer(const char* address, Cell key, float x, Build build)
    {
        for (NetworkRunner* runner : Peers())
        {
            const Platform::Net::RunnerScope asPeer(*runner);
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
            ASSERT_NE(object, nullptr) << address;
            object->transform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
            T& block = *object->GetComponent<T>();
            block.SetRunner(runner);
            build(block, *runner);
            _placed[runner][key] = object;
        }
    }

    LevelObjects::PushingBlockManager& Pushing(NetworkRunner& runner)
    {
        return *On<LevelObjects::PushingBlockManager>(runner, _managersId);
    }
    PushingBlock& Block(NetworkRunner& runner, Cell cell) { return At<PushingBlock>(runner, cell); }

    // Every peer's copy rests at the cell, idle.
    bool RestsEverywhereAt(Cell start, Cell cell, float originX = kOriginX)
    {
        for (NetworkRunner* runner : Peers())
        {
            const PushingBlock& block = Block(*runner, start);
            if (block.CurrentGrid() != cell || block.Mode() != PushingBlock::AnimationMode::Idle ||
                (block.transform().Position() - CellCentre(cell, originX)).Magnitude() > 1e-4f)
            {
                return false;
            }
        }
        return true;
    }

    // The state authority's runner of the player pushes in the direction (−1, 0 or 1) from now on.
    void Steer(PlayerRef player, float x)
    {
        RunnerOf(player).NetworkCC()->InputDirection = Platform::Vector2(x, 0.0f);
    }
};

} // namespace Vantrel::Engine::Testing
