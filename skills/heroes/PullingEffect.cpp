/*
 * Flies a networked hook head from the owner's hand and settles what it touches. Spawned picks the
 * target on the authority and stores position, direction and target id in NetworkData;
 * OnFixedUpdateNetwork then re-aims and advances the head, and a peer that has no target yet finds
 * it through that id. OnHit and the ground branch of OnTriggerStay end the flight, with _isOnHit
 * halting movement after a hit. Render works out where the line starts and LateUpdate draws it.
 * Despawned plays the closing visual and sound and clears the references for the next spawn.
 */
#include "skills/heroes/PullingEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "framework/tools/UtilsSceneTree.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine
{
namespace
{

// An agent without a network object never counts as being on the runner.
bool OnRunner(const IAgent& agent, const Platform::Net::NetworkRunner* runner)
{
    const Platform::Net::NetworkObject* object = agent.NetObject();
    return object != nullptr && object->Runner() == runner;
}

} // namespace

// Of this class's own members only the two configured ones are copied. The target, hand and hit
// flag start empty, and the Networked members are built by their initialisers, so they bind to the
// new object and not to the source.
PullingEffect::PullingEffect(const PullingEffect& other)
    : Cloneable(other), _sightAngle(other._sightAngle), _lineRenderer(other._lineRenderer)
{
}

void PullingEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // After the copy the reference still names the source's line renderer. Without this mapping a
    // clone would draw its rope on the object it was cloned from.
    _lineRenderer = map.Map(_lineRenderer);
}

bool PullingEffect::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // A timer that was never started counts as elapsed, so a hook that found no target is active
    // at once, while one with a target waits TARGET_ACTIVATION_DELAY. Without a runner there is no
    // clock to ask, and the hook counts as active.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

bool PullingEffect::InsideSight(const Platform::Vector3& direction) const
{
    const VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    if (owner == nullptr)
    {
        return false;
    }
    // The field is the full cone, so half of it lies on each side of the owner's forward. At 170
    // degrees the half angle is 85, whose cosine is about 0.087: a unit direction with a dot
    // product of 0.087 or more is inside. The direction must be normalized, or its length would
    // distort the test.
    const float halfAngle = _sightAngle * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return std::cos(halfAngle) <= Platform::Vector3::Dot(direction, owner->transform().Forward());
}

IAgent* PullingEffect::ChooseTarget() const
{
    const VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    const Platform::Net::NetworkRunner* runner = Runner();
    if (owner == nullptr)
    {
        return nullptr;
    }
    // The registry holds the agents of every runner in this process; only this peer's count.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        // This pass looks at neither distance nor sight, so the first match in registry order
        // wins. Spawned tests the sight cone on the result, so a rank 0 agent outside it leaves
        // the hook with no target rather than with the nearest other one.
        if (agent != nullptr && OnRunner(*agent, runner) && agent->Rank() == 0 && agent->IsTargetOn() &&
            agent != owner)
        {
            return agent;
        }
    }
    IAgent* nearest = nullptr;
    float nearestDistance = 0.0f;
    const Platform::Vector3 from = owner->transform().Position();
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent == nullptr || !OnRunner(*agent, runner) || agent == owner || !agent->IsTargetOn())
        {
            continue;
        }
        const Platform::Vector3 to = agent->AgentTransform().Position();
        // Sight is tested before distance, so an agent close behind the owner cannot displace a
        // farther one in front.
        if (!InsideSight((to - from).Normalized()))
        {
            continue;
        }
        const float distance = Platform::Vector3::Distance(from, to);
        // Equal distances: the later agent wins.
        if (nearest == nullptr || distance <= nearestDistance)
        {
            nearest = agent;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PullingEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    _isOnHit = false;
    _target = nullptr;
    _targetController = nullptr;
    _originTransform =
        owner != nullptr ? Tools::Utils::RecursiveFindChild(&owner->transform(), HAND_BONE) : nullptr;
    // The hand is looked up before this exit because Render needs it on every peer. The target is
    // chosen on the authority alone.
    if (!HasStateAuthority() || owner == nullptr || Runner() == nullptr)
    {
        return;
    }
    IAgent* chosen = ChooseTarget();
    // Keeps the facing at the moment of the throw, so that the fallback line start in Render does
    // not swing round when the owner turns.
    OwnerStartAngle = owner->transform().EulerAngles().y;
    const Platform::Vector3 hand =
        _originTransform.Get() != nullptr ? _originTransform->Position() : transform().Position();
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetPositions({hand, transform().Position()});
    }
    if (chosen != nullptr && chosen->NetObject() != nullptr)
    {
        const Platform::Vector3 toTarget =
            (chosen->AgentTransform().Position() - owner->transform().Position()).Normalized();
        if (InsideSight(toTarget))
        {
            _target = chosen;
            _targetController = chosen->AgentGameObject().GetComponent<Platform::CharacterController>();
            ActivationDelayTimer =
                Platform::Net::TickTimer::CreateFromSeconds(*Runner(), TARGET_ACTIVATION_DELAY);
        }
    }
    // The start state has to be stored before UpdateDirection runs, since that reads the position
    // back from NetworkData. The owner's forward is the direction for a hook without a target;
    // with one, UpdateDirection replaces it.
    VTEffectData data = NetworkData.Get();
    data.TargetId = _target != nullptr ? _target->NetworkId() : Platform::Net::NetworkId();
    data.Position = hand;
    data.Direction = owner->transform().Forward();
    NetworkData = data;
    transform().SetPosition(hand);
    UpdateDirection();
}

// The caller must have checked _target, which is dereferenced here. The point lies one full body
// height above the agent's position: at y = 1 with a height of 1.8 the hook aims at y = 2.8.
// Without a character controller it aims at the position itself.
Platform::Vector3 PullingEffect::AimPoint() const
{
    const Platform::CharacterController* body = _targetController.Get();
    return _target->AgentTransform().Position() +
           Platform::Vector3(0.0f, body != nullptr ? body->Height() : 0.0f, 0.0f);
}

void PullingEffect::UpdateDirection()
{
    if (_target == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    const Platform::Vector3 offset = AimPoint() - data.Position;
    // A squared length under 1e-10 means the head is within 0.00001 of the aim point. A zero
    // direction then holds it in place and avoids dividing by a length near zero.
    if (offset.SqrMagnitude() < 1e-10f)
    {
        data.Direction = Platform::Vector3();
    }
    else
    {
        data.Direction = offset / offset.Magnitude();
        // The z part is dropped after normalizing, so depth costs speed in the plane: an offset of
        // (3, 0, 4) becomes (0.6, 0, 0) and moves at 60 percent of the full step.
        data.Direction.z = 0.0f;
    }
    // On other peers the computed direction is discarded, and they keep the replicated one.
    if (HasStateAuthority())
    {
        NetworkData = data;
    }
}

void PullingEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (EffectRow() == nullptr || runner == nullptr || _isOnHit)
    {
        return;
    }
    // A live target is aimed at again on each tick. If it is missing or inactive, the replicated
    // id is used to look it up, and aiming resumes with the next tick because the lookup branch
    // leaves the direction alone.
    if (_target != nullptr && _target->NetObject() != nullptr &&
        _target->AgentGameObject().ActiveInHierarchy())
    {
        UpdateDirection();
    }
    else if (Platform::Net::NetworkObject* found = nullptr;
             NetworkData.Get().TargetId.IsValid() &&
             runner->TryFindObject(NetworkData.Get().TargetId, found) && found != nullptr)
    {
        _target = found->GetComponent<VTNetworkObjectController>();
        _targetController = found->GetComponent<Platform::CharacterController>();
    }
    // Read after UpdateDirection so that the authority moves along the direction it has just
    // stored. The step starts from the replicated position, not from the transform, and z is held
    // at 0.
    VTEffectData data = NetworkData.Get();
    const Platform::Vector3 current = transform().Position();
    const float step = data.Speed * runner->DeltaTime();
    Platform::Vector3 next(data.Position.x + data.Direction.x * step,
                           data.Position.y + data.Direction.y * step, 0.0f);
    if (_target != nullptr)
    {
        const Platform::Vector3 aim = AimPoint();
        // The product turns negative when the step passes the aim point on that axis. With the aim
        // at x = 5, a head going from 4.9 to 5.2 gives (5 - 5.2) * (5 - 4.9) = -0.02, so it is put
        // on the aim point instead of swinging back and forth around it. Crossing on one axis is
        // enough.
        if ((aim.x - next.x) * (aim.x - current.x) < 0.0f || (aim.y - next.y) * (aim.y - current.y) < 0.0f)
        {
            next = aim;
        }
    }
    data.Position = next;
    if (HasStateAuthority())
    {
        NetworkData = data;
    }
    transform().SetPosition(next);
}

Platform::Vector3 PullingEffect::GetRenderPosition(float floatTick) const
{
    return VTNetworkEffect::GetRenderPosition(floatTick);
}

bool PullingEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    // One hook hits once per spawn: later contacts are refused until Despawned clears the flag.
    if (_isOnHit)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<VTNetworkObjectController>();
    // The agent actually touched replaces the one chosen at spawn, since something else may have
    // stood in the way.
    _target = target;
    if (target != nullptr && target->NetObject() != nullptr && HasStateAuthority() && Runner() != nullptr &&
        controller != nullptr)
    {
        // Works on a copy, so clearing the tick, position and direction affects the buff entries
        // built from it and leaves the replicated flight data as it was.
        VTEffectData record = NetworkData.Get();
        record.StartTick = Platform::Net::Tick();
        record.Position = Platform::Vector3();
        record.Direction = Platform::Vector3();
        _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, record, target->NetworkId(),
                                       *Runner());
        for (BuffApplication& entry : _buffData)
        {
            entry.second.StartTick = Platform::Net::Tick();
        }
        controller->ApplyEffects(_buffData, OwnerPlayer(),
                                 SkillLevelValues::Float(SkillLevelData(), "target_damage"));
        EffectState = VTEffectState::Hit;
    }
    // Set even where no buffs were applied, such as on a peer without authority, so that the head
    // stops there too.
    _isOnHit = true;
    return true;
}

void PullingEffect::ApplyGroundBuffs()
{
    VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    if (owner == nullptr || Runner() == nullptr)
    {
        return;
    }
    VTEffectData record = NetworkData.Get();
    // Source and target are both the owner here, which turns the level's target buffs back on the
    // thrower.
    record.TargetId = record.OwnerId;
    record.Direction = Platform::Vector3();
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    _buffData.clear();
    // Each append applies the list so far, as the hook always has.
    for (const auto& buff : buffs)
    {
        // If every buff gives one entry, two buffs A and B mean two calls: first with A, then with
        // A and B. An empty buff list applies nothing and leaves EffectState unchanged.
        for (BuffApplication entry : SkillBuffList::For({buff}, record, record.OwnerId, *Runner()))
        {
            entry.second.StartTick = Platform::Net::Tick();
            _buffData.push_back(entry);
        }
        owner->ApplyEffects(_buffData);
        EffectState = VTEffectState::Hit;
    }
}

void PullingEffect::OnTriggerStay(Platform::Collider& other)
{
    // Physics contacts are ignored unless the object is attached to a running session, because the
    // code below needs both its network object and the runner.
    if (Object() == nullptr || Runner() == nullptr || !Runner()->IsRunning())
    {
        return;
    }
    if (other.gameObject().Layer() != Platform::LayerMask::NameToLayer("Ground"))
    {
        VTNetworkEffect::OnTriggerStay(other);
        return;
    }
    if (!HasStateAuthority())
    {
        return;
    }
    if (Tools::JsonValueExtension::Get<bool>(SkillLevelData(), "pulling_ground_target",
                                             &Tools::StringExtensions::TryParseBool))
    {
        ApplyGroundBuffs();
    }
    // Despawning comes after the ground buffs, which still read the hook's data. The object is
    // tested again here because those buffs have run in between.
    if (Object()->IsValid() && HasState())
    {
        Runner()->Despawn(*Object());
    }
}

void PullingEffect::Render()
{
    const VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    if (owner == nullptr)
    {
        return;
    }
    transform().SetLocalScale(NetworkData.Get().Scale);
    // While the hand bone exists the line follows it. Otherwise the row's offset, turned by the
    // yaw stored at spawn, is added to the owner's current position.
    if (const Platform::Transform* hand = _originTransform.Get())
    {
        _lineRendererSource = hand->Position();
    }
    else
    {
        const Platform::Vector3 offset = EffectRow() != nullptr ? EffectRow()->Position : Platform::Vector3();
        _lineRendererSource = owner->transform().Position() +
                              Platform::Quaternion::Euler(0.0f, OwnerStartAngle.Get(), 0.0f) * offset;
    }
}

void PullingEffect::LateUpdate()
{
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetPositions({_lineRendererSource, transform().Position()});
    }
}

void PullingEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // A hook despawned without its state (a session shutting down) shows and plays nothing.
    if (hasState && EffectState.Get() != VTEffectState::Expired && EffectRow() != nullptr)
    {
        const VTNetworkObjectController* owner = EffectOwner::Controller(*this);
        const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->HitEffectId);
        if (row != nullptr && *row && EffectPoolManager::HasInstance())
        {
            EffectPoolManager::Instance().GenerateEffect(**row, transform().Position(),
                                                         owner != nullptr ? owner->transform().Rotation()
                                                                          : Platform::Quaternion::Identity());
        }
        if (Core::SoundManager::HasInstance())
        {
            Core::SoundManager::Instance().Play(EffectRow()->HitSoundId, transform().Position(), true,
                                                Core::SoundManager::SameClipPlayType::MultiPlay);
        }
    }
    _isOnHit = false;
    _target = nullptr;
    _targetController = nullptr;
    VTNetworkEffect::Despawned(runner, hasState);
}

bool PullingEffect::IsValidTarget(const VTNetworkObjectController* controller)
{
    if (controller == nullptr)
    {
        return false;
    }
    if (controller->MovementState() == ObjectStates::MovementStates::Parrying)
    {
        // A parrying controller without a movement component cannot be shown to be in the air and
        // is rejected.
        const HeroMovementController* movement = controller->NetworkCC();
        return movement != nullptr && !movement->IsGrounded.Get();
    }
    return true;
}

} // namespace Vantrel::Engine
