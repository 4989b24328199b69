/*
 * Times and spawns the shots of one shooter. StartSpawn sets a tick timer on the server, and
 * UpdateSpawner polls it each tick, sets it again once it has run out and calls Fire. Fire follows
 * the projectile id through the shooter table to an effect, takes that effect's pooled template
 * and spawns it over the network. The settings come from SetUserData, and a runner must be set
 * before StartSpawn, which otherwise does nothing.
 */
#include "levelobjects/shooter/ProjectileShooter.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ProjectileShooterData.h"
#include "framework/core/VT.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Material.h"
#include "skills/effect/VTNetworkEffect.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{

// Copies just the grid and the three model references. Index, saved settings, timer, manager and
// shot count start at their defaults, so a copy needs its own SetUserData and its own
// registration.
ProjectileShooter::ProjectileShooter(const ProjectileShooter& other)
    : Cloneable(other), IGridObject(), IFromInteractionSave(), _grid(other._grid),
      _modelPivot(other._modelPivot), _bodyRenderer(other._bodyRenderer), _panelRenderer(other._panelRenderer)
{
}

void ProjectileShooter::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    // Until they are mapped, the copied references still point at the source's parts, and turning
    // or repainting the copy would change the source.
    _modelPivot = map.Map(_modelPivot);
    _bodyRenderer = map.Map(_bodyRenderer);
    _panelRenderer = map.Map(_panelRenderer);
}

void ProjectileShooter::SetUserData(const UserLevelEditor::UserProjectileShooterSave& save)
{
    _projectileID = save.ProjectileID;
    _duration = save.Duration;
    _angle = save.Angle;
    _skillLevel = save.SkillLevel;
    if (Platform::Transform* pivot = _modelPivot.Get())
    {
        // A saved angle of 270 turns the pivot to 90 degrees about z. Fire gives the shot the same
        // angle less 180, so a change here must be made there too.
        pivot->SetRotation(Platform::Quaternion::Euler(Platform::Vector3(0.0f, 0.0f, save.Angle - 180.0f)));
    }
}

void ProjectileShooter::SetProjectileShooterMaterial(std::shared_ptr<Platform::Material> materialBody,
                                                     std::shared_ptr<Platform::Material> materialPanel)
{
    // Each renderer is optional by itself: when one is missing, its material is dropped and the
    // other is still set.
    if (Platform::MeshRenderer* body = _bodyRenderer.Get())
    {
        body->SetSharedMaterial(std::move(materialBody));
    }
    if (Platform::MeshRenderer* panel = _panelRenderer.Get())
    {
        panel->SetSharedMaterial(std::move(materialPanel));
    }
}

void ProjectileShooter::SetProjectileShooterManager(ProjectileShooterManager* manager)
{
    _projectileShooterManager = manager;
}

void ProjectileShooter::StartSpawn()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !runner->IsServer())
    {
        return;
    }
    _isSpawnEnabled = true;
    // Calling this again while enabled starts the interval over. On a client the early return
    // leaves the flag false, which keeps UpdateSpawner idle there.
    _spawnTickTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _duration);
}

void ProjectileShooter::StopSpawn()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner != nullptr && runner->IsServer())
    {
        // The timer is left as it is, because the flag alone holds UpdateSpawner back and the next
        // StartSpawn sets a new timer.
        _isSpawnEnabled = false;
    }
}

Platform::Vector3 ProjectileShooter::SpawnOffset(const Platform::Vector3& p, float angle)
{
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    // For p = (1, 2, 3), angle 0 gives c = 1, s = 0 and the result (2, 4, 3). At 180 degrees c =
    // -1 and s is nearly 0, so x and y cancel out to about (0, 0, 3).
    return Platform::Vector3(p.x * c + p.y * s + p.x, p.y * c + p.x * s + p.y, p.z);
}

void ProjectileShooter::UpdateSpawner()
{
    Platform::Net::NetworkRunner* runner = Runner();
    // Waits only while the timer is running and not yet expired; a timer that is not running
    // counts as due.
    if (!_isSpawnEnabled || runner == nullptr ||
        (_spawnTickTimer.IsRunning() && !_spawnTickTimer.Expired(*runner)))
    {
        return;
    }
    const auto* row = Data::DataManager::Instance().ProjectileShooterData().Find(_projectileID);
    // Fire dereferences this row twice without a check of its own, so both the entry and the
    // pointer it holds are tested here. A missing row leaves the timer alone, and the lookup is
    // tried again on the next tick.
    if (row == nullptr || !*row)
    {
        return;
    }
    // Set before Fire, so an attempt that ends early there, for lack of an effect or a template,
    // still uses up a full interval.
    _spawnTickTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _duration);
    Fire();
}

// Relies on UpdateSpawner having just checked that there is a runner and a table row for the
// projectile id; calling it from elsewhere needs the same checks.
void ProjectileShooter::Fire()
{
    Platform::Net::NetworkRunner& runner = *Runner();
    const Data::DataStore& store = Data::DataManager::Instance();
    const Data::ProjectileShooterData& shooter = **store.ProjectileShooterData().Find(_projectileID);
    const auto* effect = store.EffectData().Find(shooter.EffectID);
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    if (effect == nullptr || !*effect || pools == nullptr)
    {
        return;
    }
    Platform::GameObject* templateObject = pools->Get((*effect)->EffectPath);
    if (templateObject == nullptr)
    {
        return;
    }
    const Platform::Vector3 offset = SpawnOffset((*effect)->Position, _angle);
    const Platform::Vector3 position = transform().Position();
    const auto* skillRow = store.Skills().Find(shooter.SkillID);
    // A missing skill row does not stop the shot: the effect is then given a null skill.
    const Data::SkillData* skill = skillRow != nullptr && *skillRow ? skillRow->get() : nullptr;
    const int effectId = shooter.EffectID;
    const int level = _skillLevel;
    const float direction = _angle - 180.0f;
    // The callback captures local copies and not the shooter itself. The object is spawned at the
    // shooter's position, while its data receives that position less the offset: (10, 5, 0) with
    // an offset of (1, 1, 0) gives (9, 4, 0).
    if (runner.Spawn(*templateObject, position, transform().Rotation(), Platform::Net::PlayerRef::None(),
                     [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                     {
                         auto* shot = spawned.GetComponent<VTNetworkEffect>();
                         if (shot == nullptr)
                         {
                             return;
                         }
                         shot->SetData(nullptr, effectId, 0, level, skill, position - offset);
                         shot->SetDirectionFromAngle(direction);
                     }) != nullptr)
    {
        // Counts a shot only when Spawn returned an object.
        ++_shots;
    }
}

} // namespace Vantrel::Engine::LevelObjects
