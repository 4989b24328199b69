#pragma once

#include "platform/engine/math/Vector3.h"

#include <optional>

namespace Vantrel::Platform::Net
{
class NetworkObject;
class NetworkRunner;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
} // namespace Vantrel::Engine::UserLevelEditor

namespace Vantrel::Engine::LevelObjects
{

class IInteractionBuildSite;

// The crown of a crown-chaser level, which no level record holds: once the level's objects are placed, the
// state authority spawns it from its networked prefab at the level's goal area, or above the level's first
// spawn point when it has none. Other modes and other peers spawn nothing.
class CrownSpawner
{
public:
    static constexpr const char* CrownAddress = "levelobjects/Crown";
    // How far above the first spawn point the crown starts (it then falls to the ground).
    static constexpr float AboveSpawnPoint = 3.0f;

    CrownSpawner() = delete;

    // The spawned crown, or null (not crown chaser, not the state authority, no place, no prefab; the last
    // two are logged).
    static Platform::Net::NetworkObject* SpawnWithLevel(IInteractionBuildSite& spawner,
                                                        const UserLevelEditor::UserLevelData& level,
                                                        Platform::Net::NetworkRunner* session);
    // Where the crown of the level starts; none when the level has neither a goal area nor a spawn point.
    static std::optional<Platform::Vector3> PlaceOf(const IInteractionBuildSite& spawner,
                                                    const UserLevelEditor::UserLevelData& level);
};

} // namespace Vantrel::Engine::LevelObjects
