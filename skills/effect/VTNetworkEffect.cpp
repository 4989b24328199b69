/*
 * Fills a networked effect from its table row and answers questions about its place, contacts and
 * end. SetData comes first: it finds the row, places the transform and stores the result in
 * NetworkData. SetDirectionFromAngle and MoveNetworkPosition then change parts of that record, and
 * GetRenderPosition reads it to draw between ticks. The record is edited as a local copy and
 * assigned back whole.
 */
#include "skills/effect/VTNetworkEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/SkillData.h"
#include "framework/core/VT.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TrailRenderer.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine
{
namespace
{

IAgent* AgentOf(Platform::Net::PlayerRef player)
{
    return AgentManager::Get(player);
}

// Without a team manager nobody counts as friendly, so OnHit accepts the contact.
bool IsFriendly(Platform::Net::PlayerRef me, Platform::Net::NetworkId myId, Platform::Net::PlayerRef other)
{
    Core::ITeamManager* teams = Core::VT::TeamManager();
    return teams != nullptr && teams->IsFriendly(me, myId, other);
}

} // namespace

// Copies the prefab's flag alone. The networked members run their own initialisers, which bind
// them to the new object, and the targets and collisions start empty.
VTNetworkEffect::VTNetworkEffect(const VTNetworkEffect& other)
    : NetworkBehaviour(other), IDestruction(other), ITriggerHandler(other), EventListener(other),
      _isAffectedByPlatformObject(other._isAffectedByPlatformObject)
{
}

void VTNetworkEffect::Awake()
{
    // The parent is remembered here because SetData may detach the effect from it.
    _pool = Platform::Ref<Platform::Transform>(transform().Parent());
}

void VTNetworkEffect::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTNetworkEffect::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTNetworkEffect::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                              const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    const auto* row = Data::DataManager::Instance().EffectData().Find(effectDataId);
    _effectData = row != nullptr && *row ? row->get() : nullptr;
    _skillData = skill;
    VTEffectData data = NetworkData.Get();
    if (skill != nullptr)
    {
        data.SkillId = skill->ID;
    }
    data.SkillLevel = skillLevel < 1 ? 1 : skillLevel;
    Platform::Net::NetworkRunner* runner = Runner();
    // Without a row or a runner just the skill id and level are stored; timer, placement and
    // collider stay untouched.
    if (_effectData == nullptr || runner == nullptr)
    {
        NetworkData = data;
        return;
    }
    if (HasStateAuthority())
    {
        LifeTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _effectData->LifeTime);
    }
    Platform::Transform& placed = transform();
    if (_effectData->ParentName.empty())
    {
        placed.SetParent(nullptr, true);
        if (root != nullptr)
        {
            // A root with yaw 90 leaves the row's offset and direction unturned; yaw 180 turns
            // them by 90 degrees.
            const Platform::Quaternion yaw =
                Platform::Quaternion::Euler(0.0f, root->EulerAngles().y - DEFAULT_ROTATION, 0.0f);
            // With a root, worldPosition is added to the root's position and does not replace it.
            placed.SetPosition(root->Position() + yaw * _effectData->Position +
                               worldPosition.value_or(Platform::Vector3()));
            placed.SetLocalScale(_effectData->Scale);
            const Platform::Vector3 euler = placed.EulerAngles() + _effectData->Rotation;
            // Adding 360 before fmod brings small negative angles into range: -30 becomes 330, and
            // 370 becomes 10.
            placed.SetEulerAngles({std::fmod(euler.x + 360.0f, 360.0f), std::fmod(euler.y + 360.0f, 360.0f),
                                   std::fmod(euler.z + 360.0f, 360.0f)});
            data.Direction = yaw * _effectData->MoveDirection;
        }
        else
        {
            placed.SetLocalPosition(_effectData->Position + worldPosition.value_or(Platform::Vector3()));
            placed.SetLocalScale(_effectData->Scale);
            placed.SetLocalEulerAngles(_effectData->Rotation);
        }
    }
    else if (root != nullptr)
    {
        const auto* rootObject = root->gameObject().GetComponentInParent<Platform::Net::NetworkObject>();
        // The parent is recorded by network id; a root outside any network object gives the
        // default id.
        ParentRoot = rootObject != nullptr ? rootObject->Id() : Platform::Net::NetworkId();
    }
    _itemId = itemId;
    _areaSize = _effectData->Size;
    // A box wins over a sphere. The sphere uses the x size as its diameter, so x = 3 gives radius
    // 1.5.
    if (auto* box = GetComponentInChildren<Platform::BoxCollider>(true))
    {
        box->SetSize(_areaSize);
    }
    else if (auto* sphere = GetComponentInChildren<Platform::SphereCollider>(true))
    {
        sphere->SetRadius(_areaSize.x * 0.5f);
    }
    data.EffectDataId = effectDataId;
    // Read after the placement above, so the record holds the final local position.
    data.Position = placed.LocalPosition();
    data.Scale = _effectData->Scale;
    data.Speed = _effectData->MoveSpeed;
    data.StartTick = runner->Tick();
    if (IAgent* owner = AgentOf(Object()->InputAuthority()))
    {
        data.OwnerId = owner->NetworkId();
    }
    NetworkData = data;
    ClearTrails();
}

void VTNetworkEffect::ClearTrails()
{
    for (Platform::TrailRenderer* trail : GetComponentsInChildren<Platform::TrailRenderer>(true))
    {
        trail->Clear();
    }
}

void VTNetworkEffect::SetDirectionFromAngle(float angle)
{
    if (_effectData == nullptr)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    // Starts from the row's direction and replaces the yaw-turned one from SetData, so this call
    // must come after it.
    data.Direction = Platform::Quaternion::Euler(0.0f, 0.0f, angle) * _effectData->MoveDirection;
    NetworkData = data;
}

void VTNetworkEffect::MoveNetworkPosition(const Platform::Vector3& movedPosition)
{
    VTEffectData data = NetworkData.Get();
    // Record and transform move by the same amount, which keeps their difference unchanged.
    data.Position = data.Position + movedPosition;
    NetworkData = data;
    transform().SetPosition(transform().Position() + movedPosition);
}

Platform::Vector3 VTNetworkEffect::GetRenderPosition(float floatTick) const
{
    const VTEffectData& data = NetworkData.Get();
    // data.Position stands for the whole tick, and the fraction carries the drawing on from there.
    // At tick 120.25 with speed 8 and a 0.02 s tick, the effect is drawn 0.04 along Direction.
    // Without a runner the tick length is 0 and the stored position is returned.
    const float fraction = floatTick - std::floor(floatTick);
    const float tickLength = Runner() != nullptr ? Runner()->DeltaTime() : 0.0f;
    return data.Position + data.Direction * (data.Speed * fraction * tickLength);
}

bool VTNetworkEffect::IsValidEffect() const
{
    const Platform::Net::NetworkObject* object = Object();
    return gameObject().ActiveInHierarchy() && object != nullptr && object->IsValid() && HasState();
}

bool VTNetworkEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)obj;
    if (!IsValidEffect())
    {
        return false;
    }
    // A contact without an agent is accepted but records no target.
    if (target == nullptr)
    {
        return true;
    }
    if (IsFriendly(Object()->InputAuthority(), Object()->Id(), target->PlayerRef()))
    {
        return false;
    }
    _target = target;
    // try_emplace keeps the first entry for a player, so repeated contacts add no duplicates,
    // while _target moves to the latest agent.
    _targets.try_emplace(target->PlayerRef(), target);
    return true;
}

bool VTNetworkEffect::IsValidCollision(int colliderHash) const
{
    // A collider whose hash is still in _tickCollisions is refused.
    return IsValidEffect() && !_tickCollisions.contains(colliderHash);
}

void VTNetworkEffect::OnDestruction()
{
    // HasState is tested first so that EffectState is not read without state. A repeated call
    // finds Destroy already set and writes nothing.
    if (HasState() && EffectState.Get() != VTEffectState::Destroy)
    {
        EffectState = VTEffectState::Destroy;
    }
}

} // namespace Vantrel::Engine
