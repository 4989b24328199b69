/*
 * Throws a slime that flies in an arc, sticks where it meets ground and gives its target buffs and
 * damage to the runner who touches it. The state authority moves it by rewriting Position and
 * InitialSpeed in NetworkData, and the other peers place their copy from that data. OnHit accepts
 * a contact only while the state is Spawned, then hides the body and sets Hit. Despawned plays the
 * burst unless the state is Expired.
 */
#include "items/kinds/StickySlime.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "items/kinds/ItemGroundProbe.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

StickySlime::StickySlime(const StickySlime& other)
    : Cloneable(other), _model(other._model), _animator(other._animator), _rigidbody(other._rigidbody)
{
}

// The copied references still name the source's parts; the map swaps them for the clone's own.
// Without this a clone would show, hide and animate another slime.
void StickySlime::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
    _animator = map.Map(_animator);
    _rigidbody = map.Map(_rigidbody);
}

void StickySlime::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

bool StickySlime::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // Without a runner, or with a timer that was never started, the slime counts as active.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void StickySlime::ShowBody(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
    if (Platform::Transform* body = _rigidbody.Get())
    {
        body->gameObject().SetActive(shown);
    }
}

void StickySlime::Spawned()
{
    ItemEffect::Spawned();
    Platform::Net::NetworkRunner* runner = Runner();
    if (HasStateAuthority() && runner != nullptr)
    {
        ActivationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, SLIME_ACTIVATION_DELAY);
    }
    ShowBody(true);
    // Asked after ShowBody, because the test needs an active object and the animator may sit under
    // the model just switched on.
    if (Platform::Animator* animator = _animator.Get(); animator != nullptr &&
                                                        animator->gameObject().ActiveInHierarchy() &&
                                                        animator->Controller() != nullptr)
    {
        animator->Play("Spawn");
    }
    _isFalling = false;
    const Data::EffectData* row = EffectRow();
    // Without a row the slime stays where it is: OnFixedUpdateNetwork also stops on a missing row.
    if (row == nullptr)
    {
        return;
    }
    // Every peer sizes the volume it meets runners and ground with.
    if (auto* box = GetComponentInChildren<Platform::BoxCollider>(true))
    {
        box->SetSize(row->Size);
    }
    else if (auto* sphere = GetComponentInChildren<Platform::SphereCollider>(true))
    {
        // The row gives a full width and the sphere wants a radius, so a Size.x of 3 becomes 1.5.
        sphere->SetRadius(row->Size.x * 0.5f);
    }
    const nlohmann::json* level = SkillLevelData();
    _ownerCheckDelay = SkillLevelValues::Float(level, "activation_check_owner_delay");
    _downforce = SkillLevelValues::Float(level, "gravity");
    _moveSpeed = SkillLevelValues::Float(level, "move_speed");
    if (HasStateAuthority() && runner != nullptr)
    {
        CheckOwnerDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _ownerCheckDelay);
        // The networked struct is read whole, changed as a copy and written back whole, here and
        // in OnFixedUpdateNetwork. Direction and "move_speed" make the starting velocity that each
        // later tick builds on.
        VTEffectData data = NetworkData.Get();
        data.InitialSpeed = data.Direction * _moveSpeed;
        NetworkData = data;
    }
    transform().SetLocalPosition(NetworkData.Get().Position);
}

bool StickySlime::IsGroundOnPosition(const Platform::Vector3& targetPosition) const
{
    return Item::ItemGroundProbe::IsGroundOnPosition(*this, targetPosition);
}

void StickySlime::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || EffectRow() == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // Once it touches ground it sticks there.
    if (HasStateAuthority() && !IsGroundOnPosition(data.Position))
    {
        // Looks one tick ahead along the current velocity. _isFalling makes this happen once;
        // otherwise the speed gathered in the drop would be reset to zero whenever the next step
        // met ground.
        if (!_isFalling && IsGroundOnPosition(data.Position + data.InitialSpeed * runner->DeltaTime()))
        {
            // It drops straight down rather than fly into the ground.
            _isFalling = true;
            data.InitialSpeed = Platform::Vector3::Zero();
        }
        // The pull is a change of velocity per tick, not per second.
        data.InitialSpeed = data.InitialSpeed + Platform::Vector3(0.0f, _downforce, 0.0f);
        // The speed is changed before the move, so the pull already counts in its first tick. With
        // a pull of -0.5, ticks of 0.02 seconds and a start speed of (0, 0, 10), the first tick
        // moves it by (0, -0.01, 0.2) and the second by (0, -0.02, 0.2). A negative "gravity" is
        // what pulls down.
        data.Position = data.Position + data.InitialSpeed * runner->DeltaTime();
        NetworkData = data;
    }
    transform().SetPosition(data.Position);
}

bool StickySlime::OnHit(Platform::GameObject& obj, IAgent* target)
{
    Platform::Net::NetworkRunner* runner = Runner();
    const Platform::Transform* model = _model.Get();
    // Accepting only the Spawned state limits the slime to one victim, since the hit below changes
    // it.
    if (!HasStateAuthority() || runner == nullptr ||
        (model != nullptr && !model->gameObject().ActiveSelf()) ||
        EffectState.Get() != VTEffectState::Spawned)
    {
        return false;
    }
    // Its thrower is spared for a moment after the throw.
    if (target != nullptr && target->PlayerRef() == OwnerPlayer() &&
        !CheckOwnerDelayTimer.Get().ExpiredOrNotRunning(*runner))
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return false;
    }
    _buffData.clear();
    _hitPlayerRefs.insert(controller->PlayerRef());
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    ShowBody(false);
    _isHitAgent = true;
    // This state also makes Despawned play the burst, as only Expired goes silently.
    EffectState = VTEffectState::Hit;
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Visual(row->HitEffectId, transform().Position());
    }
    return true;
}

void StickySlime::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // A slime that goes while still in play (a hit, a destruction, a despawn from outside) bursts on every
    // peer; one that expires goes silently.
    const Data::EffectData* row = EffectRow();
    if (hasState && row != nullptr && EffectState.Get() != VTEffectState::Expired)
    {
        const Platform::Vector3 at = transform().Position();
        ItemKindShow::Visual(row->HitEffectId, at);
        // The burst's sound belongs to the hit effect's own row, not to the slime's. Find yields a
        // pointer to a stored pointer, so both are tested.
        const auto* hitRow = Data::DataManager::Instance().EffectData().Find(row->HitEffectId);
        if (hitRow != nullptr && *hitRow != nullptr)
        {
            ItemKindShow::Sound((*hitRow)->EndSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
        }
    }
    if (hasState)
    {
        WriteItemHit(_isHitAgent);
    }
    _isFalling = false;
    // Hidden again so that the body does not stay visible after the despawn; the next Spawned
    // shows it.
    ShowBody(false);
    VTNetworkEffect::Despawned(runner, hasState);
}

void StickySlime::ResetModel(bool isActivated)
{
    if (Platform::Transform* model = _model.Get())
    {
        // Local values put the model back on its parent, wherever the slime itself stands.
        model->SetLocalPosition(Platform::Vector3::Zero());
        model->SetLocalRotation(Platform::Quaternion::Identity());
        model->gameObject().SetActive(isActivated);
    }
}

} // namespace Vantrel::Engine
