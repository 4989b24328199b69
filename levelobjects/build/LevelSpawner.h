#pragma once

#include "level/Grid.h"
#include "level/UserThemeData.h"
#include "levelobjects/build/ILevelBuildServices.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "match/core/session/assets/AssetAddressCacheManager.h"
#include "match/core/session/spawn/ILevelSpawnPoints.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
namespace Net
{
class NetworkRunner;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine::LevelObjects
{
class InteractionKindRegistry;
class ProjectileShooterPreload;
} // namespace Vantrel::Engine::LevelObjects

namespace Vantrel::Engine::UserLevelEditor
{

class LevelObject;
class UserLevelData;

// Builds the match level of a level record, locally and identically on every peer, under its own object:
// the theme's background, "LevelPool" (tiles merged into one mesh per chunk and material on "Ground", wires,
// climbs), "CheckpointPool", "InteractionPool" (the level objects, placed through the interaction-kind
// registry), "DecorationPool", "SpawnPointPool" ("SpawnPoint" objects with four "ChildPoint" children) and
// "BotTriggerPool" ("BotTrigger" trigger boxes on "TriggerBlock"). Nothing it builds is networked. Then it
// answers where a player is placed; it is the process's ILevelSpawnPoints while it exists.
//
// Steps: the scene awaits LoadThemeData, then starts the other steps together and awaits them all. Every
// step takes its templates through one AssetAddressCacheManager (one load per address in flight) and
// clears it when it ends. A step fails (its task throws, naming the record) on an unknown theme, a style or
// decoration id the theme lacks, a record without a cell, a cell taken twice, a kind the theme or the
// registry lacks, or a template that does not load; what it placed before stays. The interaction passes
// reach the level under construction through its IInteractionBuildSite. Main thread.
class LevelSpawner : public Platform::Behaviour,
                     public ILevelSpawnPoints,
                     public LevelObjects::IInteractionBuildSite
{
public:
    LevelSpawner();
    ~LevelSpawner() override;

    // Where the mode rules, camera and checkpoint manager are reached; none: the scene's own.
    void SetServices(std::shared_ptr<ILevelBuildServices> services);
    // The kinds of level objects the interaction step places; none: every kind a match builds
    // (MatchInteractionKinds).
    void SetInteractionKinds(std::shared_ptr<const LevelObjects::InteractionKindRegistry> kinds);
    // What loads the projectile shooters' materials and effects; by default effects load through the game's
    // asset manager.
    void SetShooterPreload(std::unique_ptr<LevelObjects::ProjectileShooterPreload> preload);
    // The shooters' materials by projectile id, loaded by the interaction step before any shooter is placed.
    LevelObjects::ProjectileShooterPreload& ShooterAssets() override;
    // The networking session handed to every level object; none: the runner in the spawner's scene, else the
    // session that adopted the scene's networked objects, else the process's only session.
    void SetSession(Platform::Net::NetworkRunner* session);
    // The scene's own default spawn point, background light, directional light and background root.
    void SetSceneObjects(Platform::Transform* spawnPoint, Platform::GameObject* backgroundLight,
                         Platform::GameObject* directionLight, Platform::GameObject* backgroundRoot);

    // The level record is shared by the steps, which run over several frames.
    Platform::Task<void> LoadThemeData(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnBackGround(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnLevel(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnCheckPoint(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnInteraction(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnDecoration(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnSpawnPoint(std::shared_ptr<UserLevelData> levelData);
    Platform::Task<void> SpawnBotTrigger(std::shared_ptr<UserLevelData> levelData);
    // The in-match order (LevelBuildPlan): the theme, then every other step together.
    Platform::Task<void> BuildLevel(std::shared_ptr<UserLevelData> levelData);

    Platform::Transform* GetPlayerSpawnPoint(std::int32_t playerId, std::uint8_t rank) override;
    // Destroys the pools and forgets them.
    void ClearPool();

    // Cell geometry (z = 0).
    Platform::Vector3 GetCellCenter(const LevelObject* object, const Grid& cell) const;
    Platform::Vector3 GetCellCenter(const Grid& cell, const Platform::Vector2Int& size) const;
    Platform::Vector3 GetInteractionCenter(const Grid& cell) const override;
    Platform::Vector3 GetInteractionCenter(const Platform::Vector2Int& footprint,
                                           const Grid& cell) const override;
    Platform::Vector3 GetSpawnPointCenter(const Grid& cell) const override;
    Platform::Vector3 GetBotTriggerCenter(const Grid& cell) const;

    const Platform::Vector3& CellSize() const { return _cellSize; }
    void SetCellSize(const Platform::Vector3& size) { _cellSize = size; }
    const std::shared_ptr<const UserThemeData>& TargetThemeData() const override { return _targetThemeData; }
    Platform::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    Platform::Transform* StartingPoint() const { return _startingPoint.Get(); }
    Platform::GameObject* LevelPool() const { return _levelPool.Get(); }
    Platform::GameObject* CheckpointPool() const { return _checkpointPool.Get(); }
    Platform::GameObject* InteractionPool() const override { return _interactionPool.Get(); }
    Platform::GameObject* DecorationPool() const { return _decorationPool.Get(); }
    Platform::GameObject* SpawnPointPool() const { return _spawnPointPool.Get(); }
    Platform::GameObject* BotTriggerPool() const { return _botTriggerPool.Get(); }
    // The pools made so far (no session, manager or checkpoint receiver stands in them).
    std::vector<const Platform::GameObject*> BuiltPools() const;
    Tools::AssetAddressCacheManager& Cache() override { return *_cache; }
    // The placed level objects by cell (one per cell).
    const std::map<std::pair<std::int32_t, std::int32_t>, Platform::Ref<Platform::Transform>>&
    InteractionsByGrid() const
    {
        return _interactionsByGrid;
    }
    // Files a placed level object under its cell; throws std::invalid_argument naming `record` when the cell
    // is taken.
    void FileInteraction(const Grid& cell, Platform::Transform& object, const std::string& record) override;
    Platform::Transform* FindInteraction(const Grid& cell) const override;
    // The spawner's own scene.
    Platform::Scene BuildScene() const override;

    // The template of an asset: loaded through the cache when it is not there yet (one load per address in
    // flight). Throws when the reference is empty or the load fails, naming `record`.
    Platform::Task<Platform::GameObject*> TakeTemplate(Platform::Content::ContentReference reference,
                                                       std::string record) override;

private:
    ILevelBuildServices& Services();
    const UserThemeData& Theme(const char* step) const;
    Platform::GameObject& CreatePool(const char* name);
    Platform::Net::NetworkRunner* FindSession() const;
    Platform::Task<void> SpawnChunk(std::shared_ptr<UserLevelData> levelData, std::size_t chunk);
    Platform::Task<Platform::GameObject*> PlaceDecoration(std::shared_ptr<UserLevelData> levelData,
                                                          std::size_t index);

    Platform::Vector3 _cellSize = Platform::Vector3(1.0f, 1.0f, 2.5f);
    Platform::Ref<Platform::Transform> _spawnPoint;
    Platform::Ref<Platform::Transform> _startingPoint;
    Platform::Ref<Platform::GameObject> _levelPool;
    Platform::Ref<Platform::GameObject> _checkpointPool;
    Platform::Ref<Platform::GameObject> _interactionPool;
    Platform::Ref<Platform::GameObject> _decorationPool;
    Platform::Ref<Platform::GameObject> _spawnPointPool;
    Platform::Ref<Platform::GameObject> _botTriggerPool;
    Platform::Ref<Platform::GameObject> _bgLight;
    Platform::Ref<Platform::GameObject> _directionLight;
    Platform::Ref<Platform::GameObject> _bgRoot;
    std::unique_ptr<Tools::AssetAddressCacheManager> _cache;
    std::shared_ptr<const UserThemeData> _targetThemeData;
    std::map<std::pair<std::int32_t, std::int32_t>, Platform::Ref<Platform::Transform>> _interactionsByGrid;
    std::shared_ptr<ILevelBuildServices> _services;
    Platform::Ref<Platform::Net::NetworkRunner> _session;
    std::shared_ptr<const LevelObjects::InteractionKindRegistry> _kinds;
    std::unique_ptr<LevelObjects::ProjectileShooterPreload> _shooterAssets;
};

} // namespace Vantrel::Engine::UserLevelEditor
