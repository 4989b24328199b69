/*
 * Gives play-test code a participant with fixed answers: it stays active, activated, valid and not
 * dead, whatever is done to it. The constructor derives the object's name, the player and the
 * network id from one raw number, and stores whether the agent is local. After that, the
 * controllable flag is the one value the interface can change and read back. The setters for rank,
 * checkpoints and states drop their argument, and damage, effects and items leave no trace.
 */
#pragma once

// A runner of the editor's play-test as the agent registry holds it: a scene object that is local or not and
// takes input or is held; the rest of the agent does nothing.

#include "match/core/hero/IAgent.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace Vantrel::Tests::Editor
{

class PlayTestAgent final : public Engine::IAgent
{
public:
    // For playerRaw 2 the object is named "Runner2" and the id's Raw is 2, so agents that must be
    // told apart need different numbers. A negative number wraps in the unsigned id: -1 becomes
    // 4294967295.
    PlayTestAgent(std::int32_t playerRaw, bool isLocal)
        : object(Platform::GameObject::Create("Runner" + std::to_string(playerRaw))),
          player(Platform::Net::PlayerRef::FromRaw(playerRaw)), local(isLocal)
    {
        id.Raw = static_cast<std::uint32_t>(playerRaw);
    }

    Platform::GameObject& AgentGameObject() const override { return object; }
    Platform::Transform& AgentTransform() const override { return object.Transform(); }
    // With no network object, AuthorityAgents lists this agent only when it was built to let every
    // copy in, because AdmittedCopy otherwise refuses null.
    Platform::Net::NetworkObject* NetObject() const override { return nullptr; }
    Engine::HeroMovementController* NetworkCC() const override { return nullptr; }
    Engine::IRunnerMotion* Motion() const override { return nullptr; }
    const Engine::IStatusEffectHost* StatusEffects() const override { return nullptr; }
    Platform::Net::NetworkId NetworkId() const override { return id; }
    Engine::NetState State() const override { return Engine::NetState::Active; }
    std::int32_t CheckPointIndex() const override { return 0; }
    void SetCheckPointIndex(std::int32_t) override {}
    std::int32_t TotalCheckPointIndex() const override { return 0; }
    void SetTotalCheckPointIndex(std::int32_t) override {}
    bool Controllable() const override { return controllable; }
    void SetControllable(bool value) override { controllable = value; }
    std::int32_t Rank() const override { return 0; }
    void SetRank(std::int32_t) override {}
    Platform::Net::PlayerRef PlayerRef() const override { return player; }
    bool IsLocal() const override { return local; }
    bool IsActivated() const override { return true; }
    bool IsValid() const override { return true; }
    void DespawnObject() override {}
    void OnDead() override {}
    void SetItem(const Engine::Data::ItemData&, std::int32_t, bool) override {}
    void DecreaseItemCount() override {}
    Engine::StatusEffect::IStatusEffect* GetStatusEffect(Engine::Data::BuffType) const override
    {
        return nullptr;
    }
    bool IsTargetOn() const override { return true; }
    void CancelWire(bool) override {}
    Platform::Transform* EffectTransform() const override { return &object.Transform(); }
    bool IsDead() const override { return false; }
    void ApplyEffects(const std::vector<Engine::BuffApplication>&, Platform::Net::PlayerRef, float) override
    {
    }
    void ApplyEffects(const std::vector<Engine::BuffApplication>&) override {}
    // The effect arrives by owning pointer, so it is destroyed with the parameter instead of being
    // kept.
    void ApplyStatusEffect(const Engine::ObjectActionData&,
                           std::unique_ptr<Engine::StatusEffect::IStatusEffect>) override
    {
    }
    void RemoveStatusEffect(std::int32_t) override {}
    void RemoveStatusEffect(Engine::Data::BuffType) override {}
    // Neither block query writes to its reference argument, so the caller's number stays as it
    // was.
    bool TryBlockStatusEffect(const Engine::Data::BuffData&, std::int32_t&) const override { return false; }
    bool TryBlockDamage(std::int32_t&) const override { return false; }
    void ApplyDamage(Platform::Net::PlayerRef, float, bool) override {}
    void RecoveryHp(float) override {}
    Engine::OrbAcquireDelayTimer* OrbAcquireDelayTimer() override { return nullptr; }
    Engine::ObjectStates::ObjectConditions ConditionState() const override { return {}; }
    void SetConditionState(Engine::ObjectStates::ObjectConditions) override {}
    Engine::ObjectStates::MovementStates MovementState() const override { return {}; }
    void SetMovementState(Engine::ObjectStates::MovementStates) override {}

    // Being a reference, it lets the const accessors hand out a mutable object and transform. The
    // agent does not own it: destroying the agent leaves the object alone.
    Platform::GameObject& object;
    Platform::Net::PlayerRef player;
    Platform::Net::NetworkId id;
    bool local = false;
    bool controllable = true;
};

} // namespace Vantrel::Tests::Editor
