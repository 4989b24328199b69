#pragma once

#include "data/tables/BuffType.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/net/TickTimer.h"

#include <functional>

namespace Vantrel::Engine
{
class HeroMovementController;
class IAgent;
class IRunnerMotion;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{
class IShieldObject;
}

namespace Vantrel::Engine::StatusEffect
{

// The base of every status-effect kind: it keeps the application, the runner and the buff row, blocks buffs
// by its row's priority and block types, and ends at the application's end tick once a kind sets its timer.
// The helpers are the ways kinds act on their target runner.
class BaseStatusEffect : public IStatusEffect
{
public:
    bool IsBlockStatusEffect(const Data::BuffData& toBlock) const override;
    bool IsBlockDamage() const override;
    const ObjectActionLocalData& Data() const override { return _data; }
    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override {}
    void Deactivate() override {}
    bool Expired() const override { return false; }
    // True unless the buff row blocks input.
    bool ShouldMove() const override;
    void OnBlockStatusOrDamage() override {}
    void FixedUpdateNetwork() override {}
    // Targeting effects may pick the runner while this effect lasts.
    virtual bool CanBeTargeted() const { return true; }

    const Data::BuffData* BuffRow() const { return _buffData; }

protected:
    // The effect ends at the application's end tick.
    void SetExpireTimer();
    // The timer has run out or was never started.
    bool TimerOver() const;
    // TimerOver, and once true it stays true.
    bool LatchedExpiry() const;

    Platform::Net::NetworkRunner* Runner() const { return _runner; }
    IAgent* TargetAgent() const { return _targetAgent; }
    // The target as a runner; null when the target is another kind of agent.
    VTNetworkObjectController* Target() const { return _target; }
    HeroMovementController* Movement() const;
    // The target's motion as status effects change it; null without a movement.
    IRunnerMotion* Motion() const;

    // A value of the application's skill level (0 or false when the skill, level or key is missing).
    float LevelFloat(const char* key) const;
    bool LevelBool(const char* key) const;

    // The target's networked shield object of the type, or null.
    Item::IShieldObject* ShieldObject(Data::BuffType type) const;
    // Despawns that object (on the state authority), calling `before` with it first.
    void DespawnShieldObject(Data::BuffType type,
                             const std::function<void(Item::IShieldObject&)>& before = {}) const;

    void SetDamaged() const;
    // Back to Normal only when still Damaged.
    void SetUndamaged() const;
    // Velocity and input direction zero.
    void Stop() const;
    // The wire is dropped without its release boost.
    void CancelWire() const;

    ObjectActionLocalData _data;
    Platform::Net::TickTimer _expirationTimer;
    mutable bool _isExpired = false;

private:
    Platform::Net::NetworkRunner* _runner = nullptr;
    VTNetworkObjectController* _target = nullptr;
    IAgent* _targetAgent = nullptr;
    const Data::BuffData* _buffData = nullptr;
};

} // namespace Vantrel::Engine::StatusEffect
