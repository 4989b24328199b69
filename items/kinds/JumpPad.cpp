/*
 * Runs a jump pad from its drop to its disappearance. Spawned finds the landing place and starts
 * the networked fall timer; Render on the state authority turns the timer into a position and
 * writes it to the record, which the other peers follow. The tick marks the pad installed once the
 * timer is over and restarts its lifetime, and contacts then go through OnHit to the buffs and the
 * boost. Start, target and duration of the fall are kept only on the state authority, so changes
 * to the fall have to be made there.
 */
#include "items/kinds/JumpPad.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IStatusEffectHost.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "skills/heroes/SkillBuffList.h"

#include <algorithm>
#include <array>

namespace Vantrel::Engine
{
namespace
{

Platform::Vector3 LevelVector(const nlohmann::json* level, const std::string& key)
{
    Platform::Vector3 value;
    Tools::StringExtensions::TryParseVector3(Tools::JsonValueExtension::Get(level, key), value);
    return value;
}

} // namespace

// Copies what the prefab sets up. Fall, buff and animation state is left at its defaults, since
// Spawned fills it for each use.
JumpPad::JumpPad(const JumpPad& other)
    : Cloneable(other), IJumpPad(other), _fallingCurve(other._fallingCurve), _model(other._model),
      _rigidbody(other._rigidbody), _downforcePerSec(other._downforcePerSec), _animator(other._animator),
      _hitEffect(other._hitEffect)
{
}

void JumpPad::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
    _rigidbody = map.Map(_rigidbody);
    _animator = map.Map(_animator);
    _hitEffect = map.Map(_hitEffect);
}

void JumpPad::Awake()
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Awake();
    // The particles are looked up below the hit object here, so they need no entry in the copy
    // constructor or in OnCloned.
    if (Platform::Transform* hit = _hitEffect.Get())
    {
        _hitEffectParticle = Platform::Ref<Platform::ParticleSystem>(
            hit->gameObject().GetComponentInChildren<Platform::ParticleSystem>(true));
    }
}

// A timer that was never started counts as landed, so a pad spawned on the ground is active at
// once. The timer is networked, which lets every peer answer alike.
bool JumpPad::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || _fallingTimer.Get().ExpiredOrNotRunning(*runner);
}

void JumpPad::ShowBody(bool shown)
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

void JumpPad::Spawned()
{
    ItemEffect::Spawned();
    ShowBody(true);
    InitializeAtSpawn();
    CacheBuffs();
    // Only the state authority places and drops the pad; the others follow its networked place.
    if (HasStateAuthority())
    {
        // The order matters: the pad is first lifted out of ground, then its final place goes into
        // the record, and only then is the fall computed, because CalculateFallingTime starts from
        // the record and not from the transform.
        PreventStuck();
        VTEffectData data = NetworkData.Get();
        data.Position = transform().Position();
        NetworkData = data;
        _startPosition = data.Position;
        CalculateFallingTime();
        // Reset so that the next tick after landing restarts the lifetime for this use.
        IsInstalled = false;
    }
    else
    {
        transform().SetPosition(NetworkData.Get().Position);
    }
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void JumpPad::InitializeAtSpawn()
{
    const Data::EffectData* row = EffectRow();
    // Cleared first, so that a reused pad without a row does not keep the hit effect of its last
    // use.
    _hitEffectData = nullptr;
    if (row != nullptr)
    {
        const auto* hit = Data::DataManager::Instance().EffectData().Find(row->HitEffectId);
        _hitEffectData = hit != nullptr && *hit != nullptr ? hit->get() : nullptr;
    }
    // Stays 0 when the animator has no clip of that name; the disappearance then starts only when
    // no lifetime remains.
    _disappearClipLength = 0.0f;
    if (const Platform::Animator* animator = _animator.Get(); animator != nullptr && animator->Controller())
    {
        for (const auto& clip : animator->Controller()->Clips())
        {
            if (clip != nullptr && clip->name == DISAPPEAR_CLIP_NAME)
            {
                _disappearClipLength = clip->length;
                break;
            }
        }
    }
    _disappearClipPlayed = false;
}

void JumpPad::CacheBuffs()
{
    // Ids the buff table lacks are left out (a data error of the level).
    _buffAndDurationList = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
}

// Tests a cube one unit wide that stands on the pad's position: its centre is 0.5 up and its half
// size 0.5. One ground collider may simply be the floor it touches, so it takes two to count as
// stuck. A stuck pad at height 1 is lifted to 4 and falls from there.
void JumpPad::PreventStuck()
{
    std::array<Platform::Collider*, 10> found{};
    const int count = Platform::Physics::OverlapBoxNonAlloc(
        transform().Position() + Platform::Vector3(0.0f, 0.5f, 0.0f), Platform::Vector3(0.5f, 0.5f, 0.5f),
        found, Platform::Quaternion::Identity(), Platform::LayerMask::GetMask({"Ground"}));
    if (count >= 2)
    {
        transform().SetPosition(transform().Position() +
                                Platform::Vector3(0.0f, STUCK_PREVENTION_MODIFIER, 0.0f));
    }
}

bool JumpPad::RaycastToBottomGround(const Platform::Vector3& startPosition, Platform::RaycastHit& hit)
{
    return Platform::Physics::Raycast(startPosition, Platform::Vector3::Down(), hit,
                                      Platform::Physics::kInfinity, Platform::LayerMask::GetMask({"Ground"}));
}

// Starts a fall from the record's place to the ground below. With the pad at height 6, ground at 1
// and a row scale of 2 in y, it lands at 1 + 1 = 2; the distance of 4 at 10 units per second takes
// 0.4 seconds. Without ground below, or when closer than 0.01, the timer and target stay as they
// are, so a resting pad is not put back into falling.
void JumpPad::CalculateFallingTime()
{
    Platform::Net::NetworkRunner* runner = Runner();
    const Platform::Vector3 from = NetworkData.Get().Position;
    Platform::RaycastHit hit;
    if (runner == nullptr || !RaycastToBottomGround(from, hit))
    {
        return;
    }
    const float half = EffectRow() != nullptr ? EffectRow()->Scale.y * 0.5f : 0.0f;
    const Platform::Vector3 landing(hit.point.x, hit.point.y + half, hit.point.z);
    const float distance = (landing - from).Magnitude();
    if (distance < 0.01f)
    {
        return;
    }
    _startPosition = from;
    _targetPosition = landing;
    // A pad without a falling speed lands at once.
    _fallingTime = _downforcePerSec > 0.0f ? distance / _downforcePerSec : 0.0f;
    // Starting the timer also makes IsActivated false on every peer until it runs out.
    _fallingTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _fallingTime);
}

void JumpPad::Render()
{
    ItemEffect::Render();
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasState())
    {
        return;
    }
    // Other peers only copy the record. Their start and target are never computed, so running the
    // fall below would put the pad in the wrong place.
    if (!HasStateAuthority())
    {
        transform().SetPosition(NetworkData.Get().Position);
        return;
    }
    // A started fall timer stays set: after landing the pad checks each frame that ground still lies below.
    if (!_fallingTimer.Get().IsRunning())
    {
        return;
    }
    const float remaining = std::max(_fallingTimer.Get().RemainingTime(*runner).value_or(0.0f), 0.0f);
    // The elapsed share of the fall: with 0.1 of 0.4 seconds left it is 0.75, and on a linear
    // curve a pad falling from 6 to 2 is at height 3. A fall time of 0 counts as complete, which
    // also avoids dividing by zero.
    const float share = _fallingTime > 0.0f ? 1.0f - remaining / _fallingTime : 1.0f;
    const float covered = std::clamp(_fallingCurve.Evaluate(share), 0.0f, 1.0f);
    VTEffectData data = NetworkData.Get();
    // The place is worked out anew from start and target each frame, so a target shifted by
    // MoveNetworkPosition takes effect in the next frame, even after landing.
    data.Position = _startPosition + (_targetPosition - _startPosition) * covered;
    NetworkData = data;
    transform().SetPosition(data.Position);
    if (remaining <= 0.0f)
    {
        CalculateFallingTime();
    }
}

void JumpPad::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    RecountLifeTimerOnInstalled();
    PlayDisappearAnimation();
}

// Runs once per spawn, because IsInstalled stays true afterwards: a pad that falls again when its
// ground goes does not get a fresh lifetime.
void JumpPad::RecountLifeTimerOnInstalled()
{
    Platform::Net::NetworkRunner* runner = Runner();
    const Data::EffectData* row = EffectRow();
    if (!HasStateAuthority() || runner == nullptr || row == nullptr || IsInstalled.Get() ||
        !_fallingTimer.Get().ExpiredOrNotRunning(*runner))
    {
        return;
    }
    // Its lifetime counts from its landing.
    IsInstalled = true;
    LifeTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, row->LifeTime);
}

// There is no authority check, so each peer that ticks the pad plays this from the networked life
// timer. With a clip of 0.5 seconds it starts on the first tick that has 0.5 seconds or less left,
// and the local flag keeps later ticks from starting it again.
void JumpPad::PlayDisappearAnimation()
{
    Platform::Net::NetworkRunner* runner = Runner();
    const Data::EffectData* row = EffectRow();
    if (runner == nullptr || row == nullptr || _disappearClipPlayed || !LifeTimer.Get().IsRunning() ||
        LifeTimer.Get().RemainingTime(*runner).value_or(0.0f) > _disappearClipLength)
    {
        return;
    }
    _disappearClipPlayed = true;
    ItemKindShow::Visual(row->EndEffectId, transform().Position());
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play(DISAPPEAR_CLIP_NAME);
    }
}

void JumpPad::OnTriggerStay(Platform::Collider& other)
{
    // Every peer checks its contacts; only the state authority launches.
    OnOverlapStayLocal(other);
}

bool JumpPad::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // TryApplyEffects comes last because it already launches the runner; the checks before it must
    // have passed by then.
    if (!IsInstalled.Get() || !HasStateAuthority() || !TryApplyEffects(obj, target))
    {
        return false;
    }
    // Tells Despawned that the pad was used, so that it does not write a miss over this hit.
    _isHitAgent = true;
    WriteItemHit(true);
    return true;
}

bool JumpPad::TryApplyEffects(Platform::GameObject& obj, IAgent* target)
{
    (void)target;
    Platform::Net::NetworkRunner* runner = Runner();
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr || runner == nullptr)
    {
        return false;
    }
    _buffData.clear();
    // A runner still under one of the pad's buffs is not launched again.
    const IStatusEffectHost* effects = controller->StatusEffects();
    // Contacts repeat for as long as the runner stays on the pad, and this check keeps them from
    // launching again each time. One active buff of the list is enough to refuse, and all are
    // checked before anything is applied, so a refused runner gets neither buffs nor boost.
    for (const auto& [buffId, duration] : _buffAndDurationList)
    {
        (void)duration;
        if (effects != nullptr && effects->HasStatusEffect(buffId))
        {
            return false;
        }
    }
    _buffData = SkillBuffList::For(_buffAndDurationList, NetworkData.Get(), controller->NetworkId(), *runner);
    // The status names the pad as its owner, so that every peer shows the launch on it.
    for (auto& entry : _buffData)
    {
        // Has to be set before ApplyEffects hands the entries over.
        entry.second.OwnerId = Object()->Id();
    }
    controller->ApplyEffects(_buffData);
    BoostTarget(*controller);
    return true;
}

// The input authority is the user who set the pad down, and picks the owner's boost. Only x is
// turned with the runner: a boost of (5, 8, 0) becomes (-5, 8, 0) for a forward x of -1. Without a
// movement controller the runner counts as facing +x.
void JumpPad::BoostTarget(IAgent& controller)
{
    const bool owner = controller.PlayerRef() == Object()->InputAuthority();
    _boostVelocity = LevelVector(SkillLevelData(), owner ? "additional_owner_boost_velocity"
                                                         : "additional_other_boost_velocity");
    const HeroMovementController* movement = controller.NetworkCC();
    const float facing = movement != nullptr ? movement->transform().Forward().x : 1.0f;
    Item::BoostTrigger::StartBoost(Item::BoostController::Param(
        Item::BoostController::KindType::SmallBoost, &controller,
        Platform::Vector3(_boostVelocity.x * facing, _boostVelocity.y, _boostVelocity.z), 0.0f));
}

void JumpPad::MoveNetworkPosition(const Platform::Vector3& movedPosition)
{
    // Only the end of the fall moves. Halfway through a linear fall, a shift of 2 moves the pad by
    // 1; once landed it moves by the full 2.
    _targetPosition = _targetPosition + movedPosition;
}

void JumpPad::ShowHitEffect()
{
    if (_hitEffectData != nullptr)
    {
        ItemKindShow::Visual(_hitEffectData->ID, transform().Position());
    }
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->HitSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger("Jump");
    }
    if (Platform::Transform* hit = _hitEffect.Get())
    {
        // Despawned leaves this object hidden, so it is shown before its particles play.
        hit->gameObject().SetActive(true);
        if (Platform::ParticleSystem* particles = _hitEffectParticle.Get())
        {
            particles->Play();
        }
    }
}

void JumpPad::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->EndSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    // Written only when no runner was launched, and before the base ends the effect.
    if (hasState && !_isHitAgent)
    {
        WriteItemHit(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
    if (Platform::Transform* hit = _hitEffect.Get())
    {
        hit->gameObject().SetActive(false);
    }
    ShowBody(false);
    // Clears the fall, so that nothing of it carries over into the next use of this object.
    _fallingTime = 0.0f;
    _startPosition = Platform::Vector3();
    _targetPosition = Platform::Vector3();
}

} // namespace Vantrel::Engine
