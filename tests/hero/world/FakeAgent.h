/*
 * Stands in for a runner where the rules need only a position, progress, rank and life state. Its
 * fields are public, so a test can set up a situation directly and read afterwards what was done
 * to the agent. Calls outside that scope do nothing or return null, false or an empty value, so
 * code under test must not depend on networking, motion or status effects here.
 */
#pragma once

// An agent of the race world's rule tests: a scene object with a rank, checkpoint progress, life state and
// hit points, recording the damage and eliminations dealt to it.

#include "match/core/hero/IAgent.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class FakeAgent final : public IAgent
{
public:
    // One number gives the agent its name, player reference and network id: 3 makes "Agent3" with
    // the raw value 3 in both. Agents that must be told apart need different numbers.
    FakeAgent(std::int32_t playerRaw, const Platform::Vector3& position)
        : object(Platform::GameObject::Create("Agent" + std::to_string(playerRaw))),
          player(Platform::Net::PlayerRef::FromRaw(playerRaw))
    {
        object.Transform().SetPosition(position);
        id.Raw = static_cast<std::uint32_t>(playerRaw);
    }

    // Sets the position at once, with no movement in between.
    void MoveTo(const Platform::Vector3& position) { object.Transform().SetPosition(position); }

    Platform::GameObject& AgentGameObject() const override { return object; }
    Platform::Transform& AgentTransform() const override { return object.Transform(); }
    // There is no network object behind the agent; its identity comes from the stored id and
    // player reference alone.
    Platform::Net::NetworkObject* NetObject() const override { return nullptr; }
    HeroMovementController* NetworkCC() const override { return nullptr; }
    IRunnerMotion* Motion() const override { return nullptr; }
    const IStatusEffectHost* StatusEffects() const override { return nullptr; }
    Platform::Net::NetworkId NetworkId() const override { return id; }
    NetState State() const override { return state; }
    std::int32_t CheckPointIndex() const override { return checkPointIndex; }
    void SetCheckPointIndex(std::int32_t value) override { checkPointIndex = value; }
    std::int32_t TotalCheckPointIndex() const override { return total; }
    void SetTotalCheckPointIndex(std::int32_t value) override { total = value; }
    bool Controllable() const override { return true; }
    void SetControllable(bool) override {}
    std::int32_t Rank() const override { return rank; }
    void SetRank(std::int32_t value) override { rank = value; }
    Platform::Net::PlayerRef PlayerRef() const override { return player; }
    bool IsLocal() const override { return local; }
    // Groggy still counts as activated, so besides Dead any other state but Active makes this
    // false.
    bool IsActivated() const override { return state == NetState::Active || state == NetState::Groggy; }
    bool IsValid() const override { return true; }
    void DespawnObject() override {}
    // Counts each call, even on an agent that is already dead, so a double elimination shows up as
    // 2.
    void OnDead() override
    {
        ++deaths;
        state = NetState::Dead;
    }
    void SetItem(const Data::ItemData&, std::int32_t, bool) override {}
    void DecreaseItemCount() override {}
    StatusEffect::IStatusEffect* GetStatusEffect(Data::BuffType) const override { return nullptr; }
    bool IsTargetOn() const override { return true; }
    void CancelWire(bool) override {}
    Platform::Transform* EffectTransform() const override { return &object.Transform(); }
    bool IsDead() const override { return state == NetState::Dead; }
    void ApplyEffects(const std::vector<BuffApplication>&, Platform::Net::PlayerRef, float) override {}
    void ApplyEffects(const std::vector<BuffApplication>&) override {}
    void ApplyStatusEffect(const ObjectActionData&, std::unique_ptr<StatusEffect::IStatusEffect>) override {}
    void RemoveStatusEffect(std::int32_t) override {}
    void RemoveStatusEffect(Data::BuffType) override {}
    bool TryBlockStatusEffect(const Data::BuffData&, std::int32_t&) const override { return false; }
    bool TryBlockDamage(std::int32_t&) const override { return false; }
    // Only records the hit; nothing is subtracted and the state stays as it is. An agent dies
    // through OnDead or by setting its state, however large the damage. Damage and attacker are
    // added together, so the same index in both lists describes one hit.
    void ApplyDamage(Platform::Net::PlayerRef attacker, float damage, bool showText) override
    {
        damages.push_back(damage);
        attackers.push_back(attacker);
        shownTexts += showText ? 1 : 0;
    }
    void RecoveryHp(float) override {}
    Engine::OrbAcquireDelayTimer* OrbAcquireDelayTimer() override { return nullptr; }
    ObjectStates::ObjectConditions ConditionState() const override { return {}; }
    void SetConditionState(ObjectStates::ObjectConditions) override {}
    ObjectStates::MovementStates MovementState() const override { return {}; }
    void SetMovementState(ObjectStates::MovementStates) override {}

    // A reference to the scene object created in the constructor, which is not destroyed along
    // with the agent. Being a reference, it also lets the const getters hand out a mutable object.
    Platform::GameObject& object;
    Platform::Net::PlayerRef player;
    Platform::Net::NetworkId id;
    // Agents start out alive and activated; a test that needs another state has to set it.
    NetState state = NetState::Active;
    std::int32_t checkPointIndex = 0;
    std::int32_t total = 0;
    std::int32_t rank = 0;
    bool local = false;
    int deaths = 0;
    int shownTexts = 0;
    std::vector<float> damages;
    std::vector<Platform::Net::PlayerRef> attackers;
};

} // namespace Vantrel::Engine::Testing
