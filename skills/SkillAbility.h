#pragma once

#include "match/core/levelobjects/model/Ability.h"
#include "match/core/skills/ISkillAbility.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EnumStateMachine.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{
struct EffectData;
struct SkillData;
} // namespace Vantrel::Engine::Data

namespace Vantrel::Engine
{

class IAgent;

// The runner's active skill: one use records the skill, plays its animation, applies the level's push and
// loss of control, and releases the skill's effect rows to the animation-event handler as their delays come
// due (all at once for a skill without an animation). The handler's state authority spawns them.
// Kinds of skill ability that keep state of their own override Clone as well.
class SkillAbility : public Platform::Cloneable<SkillAbility, Ability>, public ISkillAbility
{
public:
    enum class AttackStates : std::int32_t
    {
        Idle = 0,
        Start = 1,
        Update = 2,
        Interrupted = 3,
        Charge = 4,
    };

    // An ability not permitted (AbilityPermitted false) refuses and drops skills.
    SkillAbility() = default;
    SkillAbility(const SkillAbility& other) : Cloneable(other), ISkillAbility() {}

    // Starts the skill; refused when not authorised, when the runner's condition is not Normal, for id 0 and
    // in a tick run again on a predicting client. chargingTime is not used.
    void Use(int skillId, float chargingTime) override;
    // Waits in the Charge state.
    void Charge(int skillId);
    // The next processed frame ends the skill.
    virtual void Interrupt() { _attackState.ChangeState(AttackStates::Interrupted); }
    void Clear();
    virtual void SkillEnd();

    void RenderProcessAbility() override;

    // The skill's phase; every change is announced on the event bus.
    AttackStates AttackState() const { return _attackState.CurrentState(); }
    int SkillId() const { return _skillId; }
    std::size_t PendingEffectRows() const { return _effectData.size(); }

    // A hit interrupts the running skill.
    void OnHit() override;

protected:
    void PreInitialization() override;
    virtual void SkillStart();
    virtual void ProcessState();
    virtual void SkillUpdate();

private:
    IAgent* Agent() const;
    // The dedicated server's "skill_use" metric: the skill id, the agent count and the mode.
    void WriteSkillUseMetric(const IAgent& agent) const;
    void Release(const Data::EffectData& row);

    Platform::EnumStateMachine<AttackStates> _attackState;
    int _skillId = 0;
    const Data::SkillData* _currentSkillData = nullptr;
    Platform::Net::TickTimer _skillLengthTimer;
    std::vector<const Data::EffectData*> _effectData;
};

} // namespace Vantrel::Engine
