#pragma once

#include "level/UserProjectileShooterSave.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/net/TickTimer.h"
#include "platform/render/MeshRenderer.h"

#include <memory>

namespace Vantrel::Platform
{
class Material;
}

namespace Vantrel::Engine::LevelObjects
{

class ProjectileShooterManager;

// A turret of the level that fires a projectile (a networked effect chosen through the projectile-shooter
// table by its projectile id) every few seconds in a fixed direction while the race runs. Only the server
// fires; the shots are network objects it spawns, so every peer sees them.
class ProjectileShooter final : public Platform::Cloneable<ProjectileShooter, PlatformObject>,
                                public IGridObject,
                                public IFromInteractionSave<UserLevelEditor::UserProjectileShooterSave>
{
public:
    ProjectileShooter() = default;
    ProjectileShooter(const ProjectileShooter& other);

    // Projectile, interval, angle and skill level; the turret turned to the angle less 180 degrees.
    void SetUserData(const UserLevelEditor::UserProjectileShooterSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    void SetProjectileShooterMaterial(std::shared_ptr<Platform::Material> materialBody,
                                      std::shared_ptr<Platform::Material> materialPanel);
    void SetProjectileShooterManager(ProjectileShooterManager* manager);
    void SetIndex(int index) { _index = index; }
    int Index() const { return _index; }

    // Server: fires from now on, the first shot one interval later.
    void StartSpawn();
    // Server: fires no more.
    void StopSpawn();
    // Once per simulation tick; fires only where enabled (the server).
    void UpdateSpawner();

    // Where the shot starts relative to the shooter: (x·c + y·s + x, y·c + x·s + y, z) with the effect row's
    // position (x, y, z) and c, s the cosine and sine of the angle.
    static Platform::Vector3 SpawnOffset(const Platform::Vector3& effectPosition, float angle);

    bool IsSpawnEnabled() const { return _isSpawnEnabled; }
    float Duration() const { return _duration; }
    float Angle() const { return _angle; }
    int ProjectileID() const { return _projectileID; }
    int SkillLevel() const { return _skillLevel; }
    const Platform::Net::TickTimer& SpawnTimer() const { return _spawnTickTimer; }
    Platform::Transform* ModelPivot() const { return _modelPivot.Get(); }
    // Shots spawned by this shooter on this peer.
    int Shots() const { return _shots; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Fire();

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Transform> _modelPivot;
    Platform::Ref<Platform::MeshRenderer> _bodyRenderer;
    Platform::Ref<Platform::MeshRenderer> _panelRenderer;
    int _index = -1;
    int _projectileID = 0;
    float _duration = 0.0f;
    float _angle = 0.0f;
    int _skillLevel = 0;
    Platform::Net::TickTimer _spawnTickTimer;
    bool _isSpawnEnabled = false;
    Platform::Ref<ProjectileShooterManager> _projectileShooterManager;
    int _shots = 0;

    VANTREL_FIELD_NAMED(ProjectileShooter, _grid, "grid");
    VANTREL_FIELD_NAMED(ProjectileShooter, _modelPivot, "modelPivot");
    VANTREL_FIELD_NAMED(ProjectileShooter, _bodyRenderer, "bodyRenderer");
    VANTREL_FIELD_NAMED(ProjectileShooter, _panelRenderer, "panelRenderer");
};

} // namespace Vantrel::Engine::LevelObjects
