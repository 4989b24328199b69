/*
 * Registers the shooter component classes by name and tells the level building how a saved shooter
 * is finished. For each record, the callback fetches the preloaded materials, puts them on the
 * shooter and then adds it to the manager.
 */
#include "levelobjects/shooter/ShooterObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "levelobjects/shooter/ProjectileShooter.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void ShooterObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<ProjectileShooter, PlatformObject>("ProjectileShooter");
    registry.Register<ProjectileShooterManager>("ProjectileShooterManager");
}

void ShooterObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    kinds.Register<UserProjectileShooterSave, ProjectileShooter, ProjectileShooterManager>(
        InteractionType::ProjectileShooter, "ProjectileShooterSaves", &UserLevelData::ProjectileShooterSaves,
        std::function<void(ProjectileShooterManager&, ProjectileShooter&, const UserProjectileShooterSave&,
                           IInteractionBuildSite&)>(
            [](ProjectileShooterManager& manager, ProjectileShooter& shooter,
               const UserProjectileShooterSave& save, IInteractionBuildSite& spawner)
            {
                // Only looks the materials up and loads nothing, so the preload for this
                // projectile id has to be complete by now.
                auto body = spawner.ShooterAssets().BodyMaterial(save.ProjectileID);
                auto panel = spawner.ShooterAssets().PanelMaterial(save.ProjectileID);
                // One material alone is not enough. A shooter left out here keeps index -1 and
                // gets neither the manager's commands nor its ticks.
                if (body == nullptr || panel == nullptr)
                {
                    return;
                }
                shooter.SetProjectileShooterMaterial(std::move(body), std::move(panel));
                // The order of these calls decides the indices, so reordering the records changes
                // which shooter a single start or stop command reaches.
                manager.AddProjectileShooter(shooter);
            }));
}

} // namespace Vantrel::Engine::LevelObjects
