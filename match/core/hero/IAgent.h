#pragma once

#include "data/tables/BuffType.h"
#include "match/core/hero/NetState.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform
namespace Vantrel::Platform::Net
{
class NetworkObject;
}
namespace Vantrel::Engine::Data
{
struct BuffData;
struct ItemData;
} // namespace Vantrel::Engine::Data
namespace Vantrel::Engine::StatusEffect
{
class IStatusEffect;
}

namespace Vantrel::Engine
{

class HeroMovementController;
class IRunnerMotion;
class IStatusEffectHost;
class OrbAcquireDelayTimer;

// A buff to apply and the action data that applies it.
using BuffApplication = std::pair<const Data::BuffData*, ObjectActionData>;

// What every other subsystem sees of a runner of the match.
class IAgent
{
public:
    virtual ~IAgent() = default;

    virtual Platform::GameObject& AgentGameObject() const = 0;
    virtual Platform::Transform& AgentTransform() const = 0;
    virtual Platform::Net::NetworkObject* NetObject() const = 0;
    virtual HeroMovementController* NetworkCC() const = 0;
    // What other subsystems may change of the runner's motion; null for an agent without a movement.
    virtual IRunnerMotion* Motion() const = 0;
    // What may be read of the status effects the runner hosts; null for an agent without them.
    virtual const IStatusEffectHost* StatusEffects() const = 0;
    virtual Platform::Net::NetworkId NetworkId() const = 0;
    virtual NetState State() const = 0;
    virtual std::int32_t CheckPointIndex() const = 0;
    virtual void SetCheckPointIndex(std::int32_t value) = 0;
    virtual std::int32_t TotalCheckPointIndex() const = 0;
    virtual void SetTotalCheckPointIndex(std::int32_t value) = 0;
    virtual bool Controllable() const = 0;
    virtual void SetControllable(bool value) = 0;
    virtual std::int32_t Rank() const = 0;
    virtual void SetRank(std::int32_t value) = 0;
    virtual Platform::Net::PlayerRef PlayerRef() const = 0;
    // This peer has input authority over the agent.
    virtual bool IsLocal() const = 0;
    // The agent takes part in the race (active or groggy).
    virtual bool IsActivated() const = 0;
    virtual bool IsValid() const = 0;
    // State authority: despawns the agent.
    virtual void DespawnObject() = 0;
    virtual void OnDead() = 0;
    virtual void SetItem(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem) = 0;
    virtual void DecreaseItemCount() = 0;
    // The first live status effect of the buff type, or null.
    virtual StatusEffect::IStatusEffect* GetStatusEffect(Data::BuffType buffType) const = 0;
    // The agent can be targeted.
    virtual bool IsTargetOn() const = 0;
    virtual void CancelWire(bool releaseWire) = 0;
    // Where effects attach.
    virtual Platform::Transform* EffectTransform() const = 0;
    virtual bool IsDead() const = 0;
    virtual void ApplyEffects(const std::vector<BuffApplication>& buffs, Platform::Net::PlayerRef attackerRef,
                              float damage) = 0;
    virtual void ApplyEffects(const std::vector<BuffApplication>& buffs) = 0;
    // Records and activates one created status effect.
    virtual void ApplyStatusEffect(const ObjectActionData& objectActionData,
                                   std::unique_ptr<StatusEffect::IStatusEffect> effect) = 0;
    virtual void RemoveStatusEffect(std::int32_t buffId) = 0;
    virtual void RemoveStatusEffect(Data::BuffType buffType) = 0;
    // Whether a live effect keeps the buff off; blockedBuffId gets that effect's buff id (0 otherwise).
    virtual bool TryBlockStatusEffect(const Data::BuffData& toBlock, std::int32_t& blockedBuffId) const = 0;
    virtual bool TryBlockDamage(std::int32_t& blockedBuffId) const = 0;
    virtual void ApplyDamage(Platform::Net::PlayerRef attackerRef, float damage, bool showText) = 0;
    virtual void RecoveryHp(float recoveryGauge) = 0;
    virtual Engine::OrbAcquireDelayTimer* OrbAcquireDelayTimer() = 0;
    virtual ObjectStates::ObjectConditions ConditionState() const = 0;
    virtual void SetConditionState(ObjectStates::ObjectConditions value) = 0;
    virtual ObjectStates::MovementStates MovementState() const = 0;
    virtual void SetMovementState(ObjectStates::MovementStates value) = 0;
};

} // namespace Vantrel::Engine
