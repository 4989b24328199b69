/*
 * Fires a delayed, piercing beam from a networked item effect. SetData fixes the heading, Spawned
 * starts the charge and shot timers on the state authority, and each network tick then moves the
 * effect with its owner, waits out the charge and casts the ray. TryShot sorts what the ray meets
 * into runners to hit and level objects to test for breaking, and remembers runners in
 * _hitPlayerRefs so that later ticks pass them over. ActiveShotEffect shows or hides the beam in
 * step with the timers.
 */
#include "items/kinds/Lightning.h"

#include "data/tables/EffectData.h"
#include "data/tables/SkillData.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IStatusEffectHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/ParticleSystem.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine::Item
{

// The timers are left out of the list, so each copy builds its own from the member initializers,
// bound to the copy and not to its source.
Lightning::Lightning(const Lightning& other)
    : Cloneable(other), _shotEffectObj(other._shotEffectObj), _fxLoop(other._fxLoop),
      _chargeTime(other._chargeTime), _rayDistance(other._rayDistance)
{
}

void Lightning::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // The copy constructor took over the source's references; until they are mapped here, the
    // clone would switch the source's beam on and off.
    _shotEffectObj = map.Map(_shotEffectObj);
    _fxLoop = map.Map(_fxLoop);
}

void Lightning::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* loop = _fxLoop.Get(); loop != nullptr && _chargeTime > 0.0f)
    {
        // One loop of the charging visuals lasts the charge.
        for (Platform::ParticleSystem* particles :
             loop->GetComponentsInChildren<Platform::ParticleSystem>(true))
        {
            // The speed is the inverse of the charge time: with 2 seconds the particles run at
            // 0.5, so a one-second loop is stretched to two. The check for a positive charge time
            // above keeps this division from meeting zero.
            particles->SetSimulationSpeed(1.0f / _chargeTime);
        }
    }
    ActiveShotEffect(false);
}

void Lightning::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                        const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    VTNetworkEffect::SetData(root, effectDataId, itemId, skillLevel, skill, worldPosition);
    if (root == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // TryShot casts along this networked direction while ActiveShotEffect turns the beam by the
    // transform's rotation. Both are taken from the same root, so that the line seen and the line
    // that hits agree.
    data.Direction = root->Forward();
    NetworkData = data;
    transform().SetEulerAngles(root->EulerAngles());
}

void Lightning::Spawned()
{
    ItemEffect::Spawned();
    Platform::Net::NetworkRunner* runner = Runner();
    if (HasStateAuthority() && runner != nullptr && EffectRow() != nullptr)
    {
        // Both timers start at the same moment, so the charge is spent out of the lifetime: a
        // LifeTime of 5 seconds with a charge of 2 leaves 3 seconds of beam.
        _shotTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, EffectRow()->LifeTime);
        _chargeTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _chargeTime);
    }
    ActiveShotEffect(false);
}

bool Lightning::Shooting() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // A charge timer that never ran counts as charged, but a shot timer that never ran counts as
    // not shooting, so the answer is false until Spawned has set the timers.
    return runner != nullptr && HasState() && _chargeTimer.Get().ExpiredOrNotRunning(*runner) &&
           _shotTimer.Get().IsRunning() && !_shotTimer.Get().Expired(*runner);
}

void Lightning::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    if (IAgent* owner = Owner(); owner != nullptr && EffectRow() != nullptr)
    {
        transform().SetPosition(owner->AgentTransform().Position() + EffectRow()->Position);
    }
    if (_chargeTimer.Get().IsRunning() && !_chargeTimer.Get().Expired(*runner))
    {
        return;
    }
    // Switched on first and off again just below once the shot timer is over or was never started.
    // Repeating the call each firing tick also keeps the beam's rotation up to date.
    ActiveShotEffect(true);
    if (_shotTimer.Get().ExpiredOrNotRunning(*runner))
    {
        ActiveShotEffect(false);
        return;
    }
    std::vector<IAgent*> targets;
    // TryShot stands before the authority check on purpose of order: its marking of runners and
    // its destruction tests run on peers without authority too, and only the buffs and damage
    // below are held back.
    if (!TryShot(targets) || !HasStateAuthority())
    {
        return;
    }
    const float damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    for (IAgent* controller : targets)
    {
        _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                       controller->NetworkId(), *runner);
        if (!_buffData.empty())
        {
            _isHitAgent = true;
        }
        WriteItemHit(_isHitAgent);
        controller->ApplyEffects(_buffData, OwnerPlayer(), damage);
    }
}

bool Lightning::TryShot(std::vector<IAgent*>& targets)
{
    targets.clear();
    const std::vector<Platform::RaycastHit> hits =
        Platform::Physics::RaycastAll(transform().Position(), NetworkData.Get().Direction, _rayDistance,
                                      Platform::LayerMask::GetMask({"Default", "Player", "Effect"}));
    // True means that the line met something, not that there is a runner to hit; the list may
    // still be empty, and the caller's loop then does nothing.
    if (hits.empty())
    {
        return false;
    }
    for (const Platform::RaycastHit& hit : hits)
    {
        Platform::Collider* collider = hit.collider.Get();
        if (collider == nullptr)
        {
            continue;
        }
        auto* controller = collider->GetComponentInParent<IAgent>();
        if (controller == nullptr)
        {
            CheckDestructionOnTryShot(collider->transform());
            continue;
        }
        // Its user, a runner that already carries the effect's buff, or one met before: passed over.
        const IStatusEffectHost* effects = controller->StatusEffects();
        // The insert comes last because it marks the runner as met. One passed over for already
        // carrying the buff stays unmarked and can be hit on a later tick, while a second collider
        // of a runner just added fails the insert.
        if (controller->NetworkId() != NetworkData.Get().OwnerId && SkillRow() != nullptr &&
            !(effects != nullptr && effects->HasStatusEffect(NetworkData.Get().BuffId)) &&
            _hitPlayerRefs.insert(controller->PlayerRef()).second)
        {
            targets.push_back(controller);
        }
    }
    return true;
}

void Lightning::CheckDestructionOnTryShot(Platform::Transform& hit)
{
    IDestruction* destruction = hit.GetComponentInParent<IDestruction>();
    if (destruction == nullptr || destruction == this)
    {
        return;
    }
    // The two results are asked separately, so either side, both or neither may be destroyed. This
    // effect's own end is considered only while it is still in the Spawned state.
    if (EffectState.Get() == VTEffectState::Spawned && GetDestructionResult(*destruction))
    {
        OnDestruction();
    }
    if (destruction->GetDestructionResult(*this))
    {
        destruction->OnDestruction();
    }
}

void Lightning::ActiveShotEffect(bool active)
{
    if (Platform::Transform* beam = _shotEffectObj.Get())
    {
        if (active)
        {
            beam->SetRotation(transform().Rotation());
        }
        beam->gameObject().SetActive(active);
    }
}

} // namespace Vantrel::Engine::Item
