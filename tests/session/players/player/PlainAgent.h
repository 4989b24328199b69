/*
 * Gives tests a minimal runner that the agent registry can find and return. A PlainAgent is built
 * over a networked object and takes its game object and player from it; the other getters give
 * fixed neutral values, and the setters of hero state do nothing. The dead flag is the one switch
 * behind State, IsActivated and IsDead, while despawns are recorded in public fields for a test to
 * read. RegisteredAgent then puts such an agent into the process-wide AgentManager for as long as
 * the guard lives.
 */
#pragma once

#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Engine::Testing
{

// The networked object a plain agent stands on.
class RunnerStub final : public Platform::Cloneable<RunnerStub, Platform::Net::NetworkBehaviour>
{
public:
    RunnerStub() = default;
    // Only the base part is handed on, because the class has no fields of its own to copy.
    RunnerStub(const RunnerStub& other) : Cloneable(other) {}
};

// A runner as the player's record sees it through the agent registry (found by its object's input
// authority): alive or dead, and its despawn and place recorded.
class PlainAgent final : public IAgent
{
public:
    // Both objects are held by reference and must outlive the agent. The player is read once,
    // here, so a later change of input authority does not show in PlayerRef.
    explicit PlainAgent(Platform::Net::NetworkObject& object)
        : _network(object), _object(object.gameObject()), _player(object.InputAuthority())
    {
    }

    // A test may set this directly or through OnDead; nothing in the class sets it back to false.
    bool dead = false;
    int despawns = 0;
    // Holds the latest despawn only: a second call overwrites it, while despawns counts both.
    Platform::Vector3 positionAtDespawn;

    Platform::GameObject& AgentGameObject() const override { return _object; }
    Platform::Transform& AgentTransform() const override { return _object.Transform(); }
    Platform::Net::NetworkObject* NetObject() const override { return &_network; }
    HeroMovementController* NetworkCC() const override { return nullptr; }
    IRunnerMotion* Motion() const override { return nullptr; }
    const IStatusEffectHost* StatusEffects() const override { return nullptr; }
    Platform::Net::NetworkId NetworkId() const override { return {}; }
    NetState State() const override { return dead ? NetState::Dead : NetState::Active; }
    std::int32_t CheckPointIndex() const override { return 0; }
    void SetCheckPointIndex(std::int32_t) override {}
    std::int32_t TotalCheckPointIndex() const override { return 0; }
    void SetTotalCheckPointIndex(std::int32_t) override {}
    bool Controllable() const override { return true; }
    void SetControllable(bool) override {}
    std::int32_t Rank() const override { return 0; }
    void SetRank(std::int32_t) override {}
    Platform::Net::PlayerRef PlayerRef() const override { return _player; }
    bool IsLocal() const override { return false; }
    bool IsActivated() const override { return !dead; }
    bool IsValid() const override { return true; }
    // Destroys nothing: the object stays usable and the dead flag keeps its value.
    void DespawnObject() override
    {
        ++despawns;
        // Must be read before the move below, or it would hold the origin: an agent despawned at
        // (3, 0, 1) records (3, 0, 1).
        positionAtDespawn = _object.Transform().Position();
        // The pooled object goes back to the origin.
        _object.Transform().SetPosition({});
    }
    void OnDead() override { dead = true; }
    void SetItem(const Data::ItemData&, std::int32_t, bool) override {}
    void DecreaseItemCount() override {}
    StatusEffect::IStatusEffect* GetStatusEffect(Data::BuffType) const override { return nullptr; }
    bool IsTargetOn() const override { return false; }
    void CancelWire(bool) override {}
    Platform::Transform* EffectTransform() const override { return nullptr; }
    bool IsDead() const override { return dead; }
    void ApplyEffects(const std::vector<BuffApplication>&, Platform::Net::PlayerRef, float) override {}
    void ApplyEffects(const std::vector<BuffApplication>&) override {}
    void ApplyStatusEffect(const ObjectActionData&, std::unique_ptr<StatusEffect::IStatusEffect>) override {}
    void RemoveStatusEffect(std::int32_t) override {}
    void RemoveStatusEffect(Data::BuffType) override {}
    bool TryBlockStatusEffect(const Data::BuffData&, std::int32_t&) const override { return false; }
    bool TryBlockDamage(std::int32_t&) const override { return false; }
    void ApplyDamage(Platform::Net::PlayerRef, float, bool) override {}
    void RecoveryHp(float) override {}
    Engine::OrbAcquireDelayTimer* OrbAcquireDelayTimer() override { return nullptr; }
    ObjectStates::ObjectConditions ConditionState() const override { return {}; }
    void SetConditionState(ObjectStates::ObjectConditions) override {}
    ObjectStates::MovementStates MovementState() const override { return {}; }
    void SetMovementState(ObjectStates::MovementStates) override {}

private:
    Platform::Net::NetworkObject& _network;
    Platform::GameObject& _object;
    Platform::Net::PlayerRef _player;
};

// Keeps an agent in the process's agent registry for its lifetime.
class RegisteredAgent
{
public:
    // The registry gets the agent's address, so declare the agent before its guard: locals are
    // destroyed in reverse order, and the entry is then gone before the agent is.
    explicit RegisteredAgent(IAgent& agent) : _agent(agent) { AgentManager::Add(&_agent); }
    ~RegisteredAgent() { AgentManager::Remove(&_agent); }
    // A copy would remove the agent as soon as either guard ended, while the other still counts on
    // the entry.
    RegisteredAgent(const RegisteredAgent&) = delete;
    RegisteredAgent& operator=(const RegisteredAgent&) = delete;

private:
    IAgent& _agent;
};

} // namespace Vantrel::Engine::Testing
