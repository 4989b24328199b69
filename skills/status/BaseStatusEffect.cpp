/*
 * Holds what the status effects share and the steps by which they act on a target. Init must run
 * first: it stores the application, the runner, the target and the buff row. The block and input
 * queries answer from that row, the timer helpers from the application's end tick. Helpers that
 * act on the target do nothing when the target or runner they need is null, so a kind can call
 * them unchecked.
 */
#include "skills/status/BaseStatusEffect.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/items/boost/IShieldObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Engine::StatusEffect
{

void BaseStatusEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    _data = data;
    _runner = &runner;
    _targetAgent = data.Target;
    _target = dynamic_cast<VTNetworkObjectController*>(data.Target);
    _isExpired = false;
    const auto* row = Data::DataManager::Instance().Buffs().Find(data.BuffId);
    // Both a missing entry and an empty one end as null. Such an effect blocks no buff and no
    // damage and leaves input free.
    _buffData = row != nullptr && *row ? row->get() : nullptr;
}

bool BaseStatusEffect::IsBlockStatusEffect(const Data::BuffData& toBlock) const
{
    // Equal priority is enough: a row of priority 3 that lists the incoming type blocks it at
    // priority 3 or 2, but not at 4.
    return _buffData != nullptr && _buffData->Priority >= toBlock.Priority &&
           std::find(_buffData->BlockTypes.begin(), _buffData->BlockTypes.end(), toBlock.Type) !=
               _buffData->BlockTypes.end();
}

bool BaseStatusEffect::IsBlockDamage() const
{
    return _buffData != nullptr && _buffData->IsBlockDamage;
}

bool BaseStatusEffect::ShouldMove() const
{
    return _buffData == nullptr || !_buffData->IsBlockInput;
}

void BaseStatusEffect::SetExpireTimer()
{
    if (_runner == nullptr)
    {
        return;
    }
    // EndTick is absolute while the timer takes a length: an end at 1300 set on tick 1240 gives 60
    // ticks. An effect started late therefore still ends on the same tick.
    _expirationTimer =
        Platform::Net::TickTimer::CreateFromTicks(*_runner, _data.EndTick.Raw - _runner->Tick().Raw);
}

bool BaseStatusEffect::TimerOver() const
{
    return _runner == nullptr || _expirationTimer.ExpiredOrNotRunning(*_runner);
}

bool BaseStatusEffect::LatchedExpiry() const
{
    // Once set, the flag skips the timer, so restarting the timer does not revive an effect
    // already seen as expired. Only Init clears it.
    _isExpired = _isExpired || TimerOver();
    return _isExpired;
}

HeroMovementController* BaseStatusEffect::Movement() const
{
    return _targetAgent != nullptr ? _targetAgent->NetworkCC() : nullptr;
}

IRunnerMotion* BaseStatusEffect::Motion() const
{
    return _targetAgent != nullptr ? _targetAgent->Motion() : nullptr;
}

namespace
{

const nlohmann::json* LevelData(const ObjectActionLocalData& data)
{
    // An id of 0 or below means the application has no skill, so the lookup is skipped and the
    // readers fall back to 0 or false.
    return data.SkillId > 0 ? Data::DataManager::Instance().GetSkillLevelData(data.SkillId, data.SkillLevel)
                            : nullptr;
}

} // namespace

float BaseStatusEffect::LevelFloat(const char* key) const
{
    return Tools::JsonValueExtension::Get<float>(LevelData(_data), key,
                                                 &Tools::StringExtensions::TryParseFloat);
}

bool BaseStatusEffect::LevelBool(const char* key) const
{
    return Tools::JsonValueExtension::Get<bool>(LevelData(_data), key,
                                                &Tools::StringExtensions::TryParseBool);
}

Item::IShieldObject* BaseStatusEffect::ShieldObject(Data::BuffType type) const
{
    if (_targetAgent == nullptr)
    {
        return nullptr;
    }
    // The first match is returned, so with two shields of one type a despawn handles only one of
    // them per call.
    for (Item::IShieldObject* shield :
         _targetAgent->AgentGameObject().GetComponentsInChildren<Item::IShieldObject>(true))
    {
        if (shield->ShieldType() == type)
        {
            return shield;
        }
    }
    return nullptr;
}

void BaseStatusEffect::DespawnShieldObject(Data::BuffType type,
                                           const std::function<void(Item::IShieldObject&)>& before) const
{
    Item::IShieldObject* shield = ShieldObject(type);
    auto* component = dynamic_cast<Platform::Component*>(shield);
    if (_runner == nullptr || component == nullptr)
    {
        return;
    }
    // This runs ahead of the authority test, so the callback is also called on peers where no
    // despawn follows.
    if (before)
    {
        before(*shield);
    }
    // The shield is a networked object of its own under the runner; the runner itself is never despawned
    // here.
    Platform::Net::NetworkObject* object = component->GetComponentInParent<Platform::Net::NetworkObject>();
    // The parent search can climb past the shield to the target's own network object, which the
    // comparison rules out. _targetAgent is not null here, because without it no shield would have
    // been found.
    if (object != nullptr && object != _targetAgent->NetObject() && object->HasStateAuthority())
    {
        _runner->Despawn(*object);
    }
}

void BaseStatusEffect::SetDamaged() const
{
    if (_targetAgent != nullptr)
    {
        _targetAgent->SetConditionState(ObjectStates::ObjectConditions::Damaged);
    }
}

void BaseStatusEffect::SetUndamaged() const
{
    // A condition that something else has set since SetDamaged is left standing, so the end of
    // this effect does not wipe it out.
    if (_targetAgent != nullptr && _targetAgent->ConditionState() == ObjectStates::ObjectConditions::Damaged)
    {
        _targetAgent->SetConditionState(ObjectStates::ObjectConditions::Normal);
    }
}

void BaseStatusEffect::Stop() const
{
    if (IRunnerMotion* motion = Motion())
    {
        motion->Stop();
    }
}

void BaseStatusEffect::CancelWire() const
{
    if (_targetAgent != nullptr)
    {
        _targetAgent->CancelWire(false);
    }
}

} // namespace Vantrel::Engine::StatusEffect
