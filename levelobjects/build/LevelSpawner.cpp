/*
 * Builds a user level under the spawner's transform. LoadThemeData has to finish first, because
 * the spawn steps take their assets from the theme; BuildLevel awaits it and then starts the other
 * steps together. Those steps share one asset cache, and one step may clear it while another is
 * still loading, which TakeTemplate handles by loading again. Cells become world positions through
 * the centre helpers, and interactions are filed by cell for later lookup. A bad record stops its
 * step with an exception that names it.
 */
#include "levelobjects/build/LevelSpawner.h"

#include "data/tables/DataManager.h"
#include "data/tables/ThemeData.h"
#include "hero/world/CheckPoint.h"
#include "level/UserLevelData.h"
#include "levelobjects/build/LevelBuildPlan.h"
#include "levelobjects/build/LevelObject.h"
#include "levelobjects/build/SceneLevelBuildServices.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/MatchInteractionKinds.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace
{

// The checkpoint's trigger becomes a cube of the record's size, and its reach follows it.
void SetCheckPointColliderSize(GameObject& checkpoint, const Vector3& size)
{
    // The component is optional here, while the trigger box below is required.
    if (auto* point = checkpoint.GetComponent<CheckPoint>())
    {
        point->SetColliderSize(size);
    }
    // Only the first trigger box found is resized. Solid boxes of the asset keep their size.
    for (auto* box : checkpoint.GetComponentsInChildren<Platform::BoxCollider>(true))
    {
        if (box->IsTrigger())
        {
            box->SetSize(size);
            return;
        }
    }
    throw std::invalid_argument("CheckPointSaves: the checkpoint asset has no trigger box");
}

} // namespace

LevelSpawner::LevelSpawner() : _cache(std::make_unique<Tools::AssetAddressCacheManager>())
{
    // The spawner constructed last becomes the shared instance.
    ILevelSpawnPoints::SetInstance(this);
}

LevelSpawner::~LevelSpawner()
{
    // Cleared only while it is still this spawner. If a new one was constructed before the old one
    // went, the old one must not wipe the new entry.
    if (ILevelSpawnPoints::Instance() == this)
    {
        ILevelSpawnPoints::SetInstance(nullptr);
    }
}

void LevelSpawner::SetServices(std::shared_ptr<ILevelBuildServices> services)
{
    _services = std::move(services);
}

void LevelSpawner::SetInteractionKinds(std::shared_ptr<const LevelObjects::InteractionKindRegistry> kinds)
{
    _kinds = std::move(kinds);
}

void LevelSpawner::SetShooterPreload(std::unique_ptr<LevelObjects::ProjectileShooterPreload> preload)
{
    _shooterAssets = std::move(preload);
}

LevelObjects::ProjectileShooterPreload& LevelSpawner::ShooterAssets()
{
    if (!_shooterAssets)
    {
        _shooterAssets = std::make_unique<LevelObjects::ProjectileShooterPreload>();
    }
    return *_shooterAssets;
}

void LevelSpawner::SetSession(Platform::Net::NetworkRunner* session)
{
    _session = session;
}

void LevelSpawner::SetSceneObjects(Transform* spawnPoint, GameObject* backgroundLight,
                                   GameObject* directionLight, GameObject* backgroundRoot)
{
    // SpawnCheckPoint moves the spawn point to the first checkpoint; the other three objects are
    // destroyed by SpawnBackGround, which replaces them with the theme's background.
    _spawnPoint = spawnPoint;
    _bgLight = backgroundLight;
    _directionLight = directionLight;
    _bgRoot = backgroundRoot;
}

ILevelBuildServices& LevelSpawner::Services()
{
    if (!_services)
    {
        // The pools are asked for through a callback, since they come and go with each build and a
        // list taken now would go stale. The callback holds this spawner by plain pointer, so it
        // must not be called after the spawner is gone.
        _services = std::make_shared<SceneLevelBuildServices>(gameObject().GetScene(),
                                                              [this] { return BuiltPools(); });
    }
    return *_services;
}

const UserThemeData& LevelSpawner::Theme(const char* step) const
{
    // Guards the order of the steps: one started before LoadThemeData has finished fails here with
    // its own name in the message.
    if (!_targetThemeData)
    {
        throw std::runtime_error(std::string(step) + ": the level's theme is not loaded");
    }
    return *_targetThemeData;
}

GameObject& LevelSpawner::CreatePool(const char* name)
{
    return GameObject::Create(name, &transform());
}

// Returns the cached asset, not a copy. Callers should instantiate it before they next suspend or
// clear the cache, because another step's Clear can release it. Both parameters are taken by value
// so that they live in the coroutine while it waits.
Platform::Task<GameObject*> LevelSpawner::TakeTemplate(Platform::Content::ContentReference reference,
                                                       std::string record)
{
    if (!reference.RuntimeKeyIsValid())
    {
        throw std::invalid_argument(record + ": the theme names no asset");
    }
    // A load that another step's Clear overtook completes without storing: load again.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        if (_cache->Contains(reference.AssetGuid()))
        {
            co_return _cache->Get(reference.AssetGuid());
        }
        auto load = _cache->Load(reference);
        try
        {
            co_await load;
        }
        catch (const std::exception& error)
        {
            // A load that really fails is reported at once with the record that wanted it; only
            // one that completes but leaves nothing in the cache is tried again.
            throw std::runtime_error(record + ": asset \"" + reference.AssetGuid() +
                                     "\" did not load: " + error.what());
        }
    }
    // Each pass looks in the cache first and loads second, so the result of the fourth load has
    // not been looked at when the loop ends. This check picks it up.
    if (_cache->Contains(reference.AssetGuid()))
    {
        co_return _cache->Get(reference.AssetGuid());
    }
    throw std::runtime_error(record + ": asset \"" + reference.AssetGuid() +
                             "\" was released before it was used");
}

// Tries the surest source first: the session given by SetSession, then a runner in this scene,
// then the session of a networked object, then the only runner in the process. The result can be
// null.
Platform::Net::NetworkRunner* LevelSpawner::FindSession() const
{
    if (_session)
    {
        return _session.Get();
    }
    const Platform::Scene scene = gameObject().GetScene();
    if (auto* runner = LevelObjects::FindInScene<Platform::Net::NetworkRunner>(scene, BuiltPools()))
    {
        return runner;
    }
    // A scene the session switched in holds no runner of its own, but its networked objects (the race world,
    // the level-object managers) were adopted by the session.
    if (auto* placed = LevelObjects::FindInScene<Platform::Net::NetworkObject>(scene, BuiltPools());
        placed != nullptr && placed->Runner() != nullptr)
    {
        return placed->Runner();
    }
    // A match scene loaded before any networked object reached it: the session lives with the launcher, in a
    // scene kept across loads. It stands for the scene when it is the process's only one; with several
    // (peers sharing a process) the session must be given.
    const std::vector<Platform::Net::NetworkRunner*> sessions =
        Platform::Object::FindObjectsOfType<Platform::Net::NetworkRunner>(true);
    // With two or more sessions a guess could tie the level to the wrong peer, so the answer is
    // null, as it is with none.
    return sessions.size() == 1 ? sessions.front() : nullptr;
}

std::vector<const GameObject*> LevelSpawner::BuiltPools() const
{
    std::vector<const GameObject*> pools;
    for (const auto* pool : {&_levelPool, &_checkpointPool, &_interactionPool, &_decorationPool,
                             &_spawnPointPool, &_botTriggerPool})
    {
        // Pools not built yet, or already destroyed, are left out, so the list holds no null.
        if (const GameObject* object = pool->Get())
        {
            pools.push_back(object);
        }
    }
    return pools;
}

Platform::Task<void> LevelSpawner::LoadThemeData(std::shared_ptr<UserLevelData> levelData)
{
    const auto& themes = Data::DataManager::Instance().ThemeData();
    const auto* found = themes.Find(levelData->ThemeID);
    if (found == nullptr || !*found)
    {
        throw std::invalid_argument("Loading Theme Data: theme " + std::to_string(levelData->ThemeID) +
                                    " of the level is not in the theme table");
    }
    // Kept as a local string because the messages after the wait still need it.
    const std::string address = (*found)->ThemeDataPath;
    auto handle = Platform::Content::ContentSystem::Require().LoadAssetAsync<UserThemeData>(
        Platform::Content::ContentKey(address));
    auto task = handle.GetTask();
    std::shared_ptr<UserThemeData> theme;
    try
    {
        theme = co_await task;
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("Loading Theme Data: theme " + std::to_string(levelData->ThemeID) +
                                 " at \"" + address + "\" did not load: " + error.what());
    }
    if (!theme)
    {
        throw std::runtime_error("Loading Theme Data: theme at \"" + address + "\" is empty");
    }
    // Stored only after each check has passed, so a failed load leaves the previously loaded theme
    // in place.
    _targetThemeData = std::move(theme);
}

Platform::Task<void> LevelSpawner::SpawnBackGround(std::shared_ptr<UserLevelData> levelData)
{
    (void)levelData;
    // The references are also reset, so a second build finds nothing left to destroy.
    for (auto* object : {&_bgLight, &_directionLight, &_bgRoot})
    {
        if (GameObject* target = object->Get())
        {
            Platform::Object::Destroy(target);
        }
        *object = nullptr;
    }
    const UserThemeData& theme = Theme("Spawning BackGround");
    auto take = TakeTemplate(theme.BackgroundObjectReference, "the theme's background");
    GameObject* background = co_await take;
    // Placed under the spawner itself and not in a pool, so ClearPool does not remove it.
    Platform::Object::Instantiate(*background, &transform(), false);
    _cache->Clear();
}

Platform::Task<void> LevelSpawner::SpawnCheckPoint(std::shared_ptr<UserLevelData> levelData)
{
    // A level without checkpoints creates no pool and leaves the scene's spawn point where it is.
    // Returning here also guarantees that the list of placed checkpoints has a first element
    // below.
    if (!levelData->CheckPointSaves || levelData->CheckPointSaves->empty())
    {
        co_return;
    }
    const UserThemeData& theme = Theme("Spawning CheckPoint");
    const InteractionData* entry = theme.FindInteraction(InteractionType::CheckPoint);
    if (entry == nullptr)
    {
        throw std::invalid_argument("CheckPointSaves: the theme has no checkpoint entry");
    }
    auto take = TakeTemplate(entry->PrefabReference, "CheckPointSaves");
    GameObject* checkpoint = co_await take;
    _checkpointPool = CreatePool("CheckpointPool");
    // The position stored in the asset serves as an offset from the cell's centre, and it alone
    // decides the depth.
    const Vector3 offset = checkpoint->transform().Position();
    std::vector<Transform*> placed;
    const auto& saves = *levelData->CheckPointSaves;
    for (std::size_t i = 0; i < saves.size(); ++i)
    {
        const auto& save = saves[i];
        if (!save.Grid)
        {
            throw std::invalid_argument("CheckPointSaves[" + std::to_string(i) + "]: no cell");
        }
        GameObject& copy = Platform::Object::Instantiate(*checkpoint, &_checkpointPool->transform(), false);
        // With cells of 2 by 2, cell (3, 2) and an asset offset of (0, 0.5, -1), this gives x = 6
        // + 1 + 0 = 7, y = 4 + 1 + 0.5 = 5.5 and z = -1.
        copy.transform().SetPosition(Vector3(
            _cellSize.x * static_cast<float>(save.Grid->X) + _cellSize.x * 0.5f + offset.x,
            _cellSize.y * static_cast<float>(save.Grid->Y) + _cellSize.y * 0.5f + offset.y, offset.z));
        const auto side = static_cast<float>(save.CheckPointSize);
        SetCheckPointColliderSize(copy, Vector3(side, side, side));
        placed.push_back(&copy.transform());
    }
    // Handed over in one go after the loop, in the order of the saves, so the race never gets a
    // partly built list.
    Services().SetCheckPoints(placed);
    if (Transform* spawn = _spawnPoint.Get())
    {
        spawn->SetPosition(placed.front()->Position());
    }
    _cache->Clear();
}

Platform::Task<void> LevelSpawner::SpawnInteraction(std::shared_ptr<UserLevelData> levelData)
{
    _interactionPool = CreatePool("InteractionPool");
    // A registry set beforehand is used as it is; otherwise the default one is made once and kept
    // for later builds.
    if (!_kinds)
    {
        _kinds = LevelObjects::MatchInteractionKinds::Create();
    }
    auto spawn = _kinds->SpawnInteractions(*this, levelData, FindSession());
    co_await spawn;
}

Platform::Task<void> LevelSpawner::BuildLevel(std::shared_ptr<UserLevelData> levelData)
{
    auto theme = (this->*LevelBuildPlan::Theme().Run)(levelData);
    co_await theme;
    std::vector<Platform::Task<void>> steps;
    for (const LevelSpawnerStep& step : LevelBuildPlan::Spawns())
    {
        // Each step gets its own shared pointer to the level, which keeps the data alive until the
        // last step is done. The steps overlap once they wait, so none may rely on an earlier one
        // having finished.
        steps.push_back((this->*step.Run)(levelData));
    }
    auto all = Platform::WhenAll(std::move(steps));
    co_await all;
}

Transform* LevelSpawner::GetPlayerSpawnPoint(std::int32_t playerId, std::uint8_t rank)
{
    // Before the spawn points are built the pool is passed as null, and the services choose with
    // the starting point and the scene's spawn point.
    Transform* pool = _spawnPointPool ? &_spawnPointPool->transform() : nullptr;
    return Services().GetSpawnPoint(playerId, rank, pool, _startingPoint.Get(), _spawnPoint.Get());
}

void LevelSpawner::ClearPool()
{
    for (auto* pool : {&_levelPool, &_checkpointPool, &_interactionPool, &_decorationPool, &_spawnPointPool,
                       &_botTriggerPool})
    {
        if (GameObject* object = pool->Get())
        {
            Platform::Object::Destroy(object);
        }
        *pool = nullptr;
    }
    // Destroyed objects may stay until the end of the frame, so their entries could still look
    // taken. Without this, a rebuild in the same frame could be refused with "already holds".
    _interactionsByGrid.clear();
}

void LevelSpawner::FileInteraction(const Grid& cell, Transform& object, const std::string& record)
{
    const auto key = std::make_pair(cell.X, cell.Y);
    // An entry whose object has since been destroyed counts as free and is overwritten; only a
    // living object makes the cell taken.
    if (auto found = _interactionsByGrid.find(key); found != _interactionsByGrid.end() && found->second)
    {
        throw std::invalid_argument(record + ": cell (" + std::to_string(cell.X) + ", " +
                                    std::to_string(cell.Y) + ") already holds " +
                                    found->second->gameObject().Name());
    }
    _interactionsByGrid[key] = &object;
}

Transform* LevelSpawner::FindInteraction(const Grid& cell) const
{
    auto found = _interactionsByGrid.find(std::make_pair(cell.X, cell.Y));
    // Null means either that nothing was filed under the cell or that the filed object is gone.
    return found == _interactionsByGrid.end() ? nullptr : found->second.Get();
}

Platform::Scene LevelSpawner::BuildScene() const
{
    return gameObject().GetScene();
}

Vector3 LevelSpawner::GetCellCenter(const LevelObject* object, const Grid& cell) const
{
    // An asset without a LevelObject component counts as one cell.
    const Platform::Vector2Int size = object != nullptr ? object->Size() : Platform::Vector2Int(1, 1);
    return GetCellCenter(cell, size);
}

Vector3 LevelSpawner::GetCellCenter(const Grid& cell, const Platform::Vector2Int& size) const
{
    // The cell is the footprint's lowest corner, and the footprint grows towards positive x and y.
    // With cells of 1 by 1, a 2 by 1 object at (3, 2) is centred at x = 3 + 1 = 4 and y = 2 + 0.5
    // = 2.5.
    return Vector3(_cellSize.x * static_cast<float>(cell.X) + _cellSize.x * static_cast<float>(size.x) * 0.5f,
                   _cellSize.y * static_cast<float>(cell.Y) + _cellSize.y * static_cast<float>(size.y) * 0.5f,
                   0.0f);
}

Vector3 LevelSpawner::GetInteractionCenter(const Grid& cell) const
{
    return GetCellCenter(cell, Platform::Vector2Int(1, 1));
}

Vector3 LevelSpawner::GetInteractionCenter(const Platform::Vector2Int& footprint, const Grid& cell) const
{
    return GetCellCenter(cell, footprint);
}

Vector3 LevelSpawner::GetSpawnPointCenter(const Grid& cell) const
{
    // The middle of the cell's bottom edge, not its centre, so y has no half cell added: with
    // cells of 1 by 1, cell (3, 2) gives (3.5, 2, 0).
    return Vector3(_cellSize.x * static_cast<float>(cell.X) + _cellSize.x * 0.5f,
                   _cellSize.y * static_cast<float>(cell.Y), 0.0f);
}

Vector3 LevelSpawner::GetBotTriggerCenter(const Grid& cell) const
{
    return GetSpawnPointCenter(cell);
}

} // namespace Vantrel::Engine::UserLevelEditor
