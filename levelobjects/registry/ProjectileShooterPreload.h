#pragma once

#include "level/SaveList.h"
#include "level/UserProjectileShooterSave.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class Material;
}

namespace Vantrel::Engine::Data
{
struct EffectData;
}

namespace Vantrel::Engine::LevelObjects
{

// What the level's projectile shooters need before the first one is placed, loaded once per distinct
// projectile id (in first-seen order): the shooter table row's body and panel materials by address, and
// its effect, then that effect's hit and end effects (each when it is 1 or more and in the effect table),
// through the asset manager. The materials are kept by projectile id for the scene's life. Main thread.
class ProjectileShooterPreload
{
public:
    // Loads one effect row and completes when it is ready for pooling.
    using EffectLoad = std::function<Platform::Task<void>(const Data::EffectData&)>;

    // Effects load through the asset manager of the running game.
    ProjectileShooterPreload();
    explicit ProjectileShooterPreload(EffectLoad loadEffect);
    ~ProjectileShooterPreload();
    ProjectileShooterPreload(const ProjectileShooterPreload&) = delete;
    ProjectileShooterPreload& operator=(const ProjectileShooterPreload&) = delete;

    // Loads what the shooters' ids need and not loaded yet. An absent or empty list loads nothing. Throws
    // (naming the record) for a projectile id the shooter table lacks, and when a material or effect does
    // not load.
    Platform::Task<void>
    Preload(const UserLevelEditor::SaveList<UserLevelEditor::UserProjectileShooterSave>& saves);

    // The body and panel materials of a projectile id; null when not loaded.
    std::shared_ptr<Platform::Material> BodyMaterial(std::int32_t projectileId) const;
    std::shared_ptr<Platform::Material> PanelMaterial(std::int32_t projectileId) const;
    // The projectile ids loaded, in the order their loads started.
    const std::vector<std::int32_t>& LoadedIds() const { return _ids; }

private:
    struct Loaded;

    Platform::Task<void> LoadMaterial(std::string address, std::int32_t projectileId, bool body,
                                      std::string record);
    Platform::Task<void> LoadEffectChain(std::int32_t effectId, std::string record);

    EffectLoad _loadEffect;
    std::vector<std::int32_t> _ids;
    std::map<std::int32_t, std::shared_ptr<Platform::Material>> _bodies;
    std::map<std::int32_t, std::shared_ptr<Platform::Material>> _panels;
    std::unique_ptr<Loaded> _loaded;
};

} // namespace Vantrel::Engine::LevelObjects
