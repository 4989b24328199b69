#pragma once

#include "level/Grid.h"
#include "platform/async/Task.h"
#include "platform/content/ContentReference.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Tools
{
class AssetAddressCacheManager;
}

namespace Vantrel::Engine::UserLevelEditor
{
class UserThemeData;
}

namespace Vantrel::Engine::LevelObjects
{

class ProjectileShooterPreload;

// The level being built, as the level-object passes see it: the loaded theme, the templates and the cache
// they come through, the pool the objects go under, the objects placed by cell, the cell geometry and the
// scene the level stands in. The level builder is one; main thread.
class IInteractionBuildSite
{
public:
    virtual ~IInteractionBuildSite() = default;

    // The scene the level is built in.
    virtual Platform::Scene BuildScene() const = 0;
    // The level's theme; none before it is loaded.
    virtual const std::shared_ptr<const UserLevelEditor::UserThemeData>& TargetThemeData() const = 0;
    // The template of an asset, loaded through Cache() when it is not there yet. Throws when the reference is
    // empty or the load fails, naming `record`.
    virtual Platform::Task<Platform::GameObject*> TakeTemplate(Platform::Content::ContentReference reference,
                                                               std::string record) = 0;
    virtual Tools::AssetAddressCacheManager& Cache() = 0;
    // The shooters' materials by projectile id.
    virtual ProjectileShooterPreload& ShooterAssets() = 0;

    // The parent of the placed level objects; null before the interaction step made it.
    virtual Platform::GameObject* InteractionPool() const = 0;
    // Files a placed level object under its cell; throws std::invalid_argument naming `record` when the cell
    // is taken.
    virtual void FileInteraction(const UserLevelEditor::Grid& cell, Platform::Transform& object,
                                 const std::string& record) = 0;
    virtual Platform::Transform* FindInteraction(const UserLevelEditor::Grid& cell) const = 0;

    // Where an object of one cell, or of a footprint of cells, stands at a cell (z = 0).
    virtual Platform::Vector3 GetInteractionCenter(const UserLevelEditor::Grid& cell) const = 0;
    virtual Platform::Vector3 GetInteractionCenter(const Platform::Vector2Int& footprint,
                                                   const UserLevelEditor::Grid& cell) const = 0;
    // Where a runner placed at a spawn point's cell stands.
    virtual Platform::Vector3 GetSpawnPointCenter(const UserLevelEditor::Grid& cell) const = 0;
};

} // namespace Vantrel::Engine::LevelObjects
