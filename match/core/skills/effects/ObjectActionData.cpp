/*
 * Turns an effect's networked record into a buff application, and that application into live
 * pointers on one peer. FromEffectData copies ids without looking anything up; ToLocalData does
 * the lookups through the runner it is given.
 */
#include "match/core/skills/effects/ObjectActionData.h"

#include "match/core/skills/effect/VTEffectData.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Engine
{

namespace
{

template <class T> T* Resolve(const Platform::Net::NetworkRunner& runner, Platform::Net::NetworkId id)
{
    if (!id.IsValid())
    {
        return nullptr;
    }
    Platform::Net::NetworkObject* object = nullptr;
    // A valid id may still name an object this peer cannot find or that is no longer valid; both
    // cases give null before the component is asked for.
    if (!runner.TryFindObject(id, object) || object == nullptr || !object->IsValid())
    {
        return nullptr;
    }
    return object->gameObject().GetComponent<T>();
}

} // namespace

ObjectActionLocalData ObjectActionData::ToLocalData(const Platform::Net::NetworkRunner& runner) const
{
    ObjectActionLocalData local;
    local.Owner = Resolve<INetworked>(runner, OwnerId);
    local.Target = Resolve<IAgent>(runner, TargetId);
    local.SkillId = SkillId;
    // A level of 0, the field's default, becomes 1, while 3 stays 3; FromEffectData passes the
    // level on unclamped.
    local.SkillLevel = std::max(SkillLevel, 1);
    local.BuffId = BuffId;
    local.StartTick = StartTick;
    local.EndTick = EndTick;
    local.HitPosition = HitPosition;
    local.Direction = Direction;
    return local;
}

ObjectActionData ObjectActionData::FromEffectData(const VTEffectData& data)
{
    ObjectActionData action;
    action.OwnerId = data.OwnerId;
    action.TargetId = data.TargetId;
    action.SkillId = data.SkillId;
    action.SkillLevel = data.SkillLevel;
    action.BuffId = data.BuffId;
    action.StartTick = data.StartTick;
    action.EndTick = data.EndTick;
    action.HitPosition = data.Position;
    action.Direction = data.Direction;
    return action;
}

} // namespace Vantrel::Engine
