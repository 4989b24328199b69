/*
 * Runs one skill from its start to its end. Use looks up the skill and its effect rows, SkillStart
 * sets the timer and enters Update, and RenderProcessAbility then drives SkillUpdate, which
 * releases rows as they come due and ends the skill when the timer runs out. That path needs the
 * agent's movement state to be Skill as well as the ability's own state to be Update. Clear resets
 * the ability alone, while SkillEnd also sets the agent's movement back to Idle and, in most
 * phases, returns control.
 */
#include "skills/SkillAbility.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/MissionPropertyType.h"
#include "data/tables/ModeType.h"
#include "data/tables/SkillData.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/AnimationEventHandler.h"

namespace Vantrel::Engine
{
namespace
{

// Null when there is no agent or it has no network object, so callers check the result before
// using a timer.
Platform::Net::NetworkRunner* RunnerOf(const IAgent* agent)
{
    Platform::Net::NetworkObject* object = agent != nullptr ? agent->NetObject() : nullptr;
    return object != nullptr ? object->Runner() : nullptr;
}

} // namespace

void SkillAbility::PreInitialization()
{
    Ability::PreInitialization();
    _attackState = Platform::EnumStateMachine<AttackStates>(&gameObject(), true);
}

void SkillAbility::OnHit()
{
    Ability::OnHit();
    // This only marks the state; ProcessState ends the skill when it next sees Interrupted, and
    // rows not yet released are dropped with it.
    Interrupt();
}

IAgent* SkillAbility::Agent() const
{
    return Owner() != nullptr ? Owner()->Agent() : nullptr;
}

void SkillAbility::Use(int skillId, float chargingTime)
{
    (void)chargingTime;
    IAgent* agent = Agent();
    const Platform::Net::NetworkRunner* runner = RunnerOf(agent);
    // Skipping a resimulated tick keeps one use from starting the skill and being counted a second
    // time. A missing runner does not refuse the use.
    if (!AbilityAuthorized() || skillId == 0 || agent == nullptr ||
        agent->ConditionState() != ObjectStates::ObjectConditions::Normal ||
        (runner != nullptr && runner->IsResimulation()))
    {
        return;
    }
    if (agent->NetObject() != nullptr && agent->NetObject()->HasStateAuthority())
    {
        // Stealth ends before the skill is looked up, and only the state authority removes it.
        agent->RemoveStatusEffect(Data::BuffType::Stealth);
    }
    const Data::DataStore& store = Data::DataManager::Instance();
    const auto* skill = store.Skills().Find(skillId);
    _skillId = skillId;
    _currentSkillData = skill != nullptr && *skill ? skill->get() : nullptr;
    // SkillStart dereferences the row without a check, so an unknown id has to stop here.
    if (_currentSkillData == nullptr)
    {
        return;
    }
    // Ids without a row are skipped. The list holds pointers into the data store, in the order of
    // EffectIds, so the rows must outlive the skill.
    for (const int effectId : _currentSkillData->EffectIds)
    {
        if (const auto* row = store.EffectData().Find(effectId); row != nullptr && *row)
        {
            _effectData.push_back(row->get());
        }
    }
    SkillStart();
    // Reads _skillId, which Clear sets to 0, so it has to run while the skill is still recorded.
    WriteSkillUseMetric(*agent);
    if (IGamePlayDataManager* records = IGamePlayDataManager::Instance())
    {
        const auto* runnerAgent = dynamic_cast<const VTNetworkObjectController*>(agent);
        MissionRecord record;
        record.MeasureType = Data::MissionMeasureType::Count;
        record.MeasureValue = 1.0f;
        // Each accepted use adds a count of 1 under the hero's id, or under 0 when the agent is
        // not a VTNetworkObjectController.
        record.Properties.emplace_back(Data::MissionPropertyType::Hero,
                                       runnerAgent != nullptr ? runnerAgent->DataID.Get() : 0);
        records->UpdateGamePlayData(agent->PlayerRef(), Data::MissionType::TotalSkillUse, record);
    }
}

void SkillAbility::WriteSkillUseMetric(const IAgent& agent) const
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        const IGameModeManager* modes = IGameModeManager::Instance();
        // The mode is an empty text when there is no mode manager.
        const std::string mode = modes != nullptr ? Data::EnumToString(modes->Mode()) : std::string();
        Core::VTMetricsManager::Instance().WriteMetrics(
            agent.PlayerRef(), Core::VTMetricsManager::SkillUse, std::to_string(_skillId),
            Core::VTMetricUnit::ID,
            {Core::VTMetricDimension::New("agent_count", std::to_string(AgentManager::AllAgents().size())),
             Core::VTMetricDimension::New("mode", mode)});
    }
    else
    {
        (void)agent;
    }
}

void SkillAbility::Release(const Data::EffectData& row)
{
    VTObject* object = Owner();
    auto* handler =
        object != nullptr ? dynamic_cast<AnimationEventHandler*>(object->AnimEventHandler()) : nullptr;
    // The handler needs the current skill along with the row, so a release must come before Clear;
    // without a handler the row is dropped.
    if (handler != nullptr && _currentSkillData != nullptr)
    {
        handler->OnEvent(*_currentSkillData, row);
    }
}

void SkillAbility::SkillStart()
{
    IAgent* agent = Agent();
    Platform::Net::NetworkRunner* runner = RunnerOf(agent);
    // A skill without an animation leaves the movement state as it is. With the agent outside
    // Skill, the next RenderProcessAbility finds the state Update and goes to SkillEnd.
    if (_currentSkillData->AnimationName.empty())
    {
        for (const Data::EffectData* row : _effectData)
        {
            Release(*row);
        }
    }
    else
    {
        auto* controller = dynamic_cast<VTNetworkObjectController*>(agent);
        if (Platform::Animator* animator = controller != nullptr ? controller->Animator() : nullptr)
        {
            animator->Play(_currentSkillData->AnimationName, 0);
            animator->Update(0.0f);
            animator->SetBool("HookedWire", false);
        }
        // RenderProcessAbility calls ProcessState only in this movement state, so delayed rows
        // depend on it.
        agent->SetMovementState(ObjectStates::MovementStates::Skill);
    }
    if (runner != nullptr)
    {
        // The timer covers the skill's full Length; SkillUpdate works out the elapsed time from
        // what is left of it.
        _skillLengthTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _currentSkillData->Length);
    }
    const auto* controller = dynamic_cast<const VTNetworkObjectController*>(agent);
    // An agent that is not a VTNetworkObjectController uses the data of level 1.
    const nlohmann::json* level = Data::DataManager::Instance().GetSkillLevelData(
        _currentSkillData->ID, controller != nullptr ? controller->Level.Get() : 1);
    if (Tools::JsonValueExtension::Get<bool>(level, "change_owner_move_speed",
                                             &Tools::StringExtensions::TryParseBool))
    {
        if (IRunnerMotion* motion = agent->Motion())
        {
            // The push is a single velocity along the forward direction: a speed of 5 gives
            // forward times 5. Nothing here renews it later.
            motion->SetVelocity(transform().Forward() *
                                Tools::JsonValueExtension::Get<float>(
                                    level, "owner_move_speed", &Tools::StringExtensions::TryParseFloat));
        }
    }
    if (Tools::JsonValueExtension::Get<bool>(level, "block_control", &Tools::StringExtensions::TryParseBool))
    {
        // SkillEnd is the counterpart that gives control back; Clear does not.
        agent->SetControllable(false);
    }
    _attackState.ChangeState(AttackStates::Update);
}

// Records the skill without loading effect rows or starting a timer. ProcessState does nothing for
// Charge, so the ability waits, and the movement state Skill keeps RenderProcessAbility from
// clearing it.
void SkillAbility::Charge(int skillId)
{
    IAgent* agent = Agent();
    if (!AbilityAuthorized() || skillId == 0 || agent == nullptr ||
        agent->ConditionState() != ObjectStates::ObjectConditions::Normal)
    {
        return;
    }
    const auto* skill = Data::DataManager::Instance().Skills().Find(skillId);
    _skillId = skillId;
    _currentSkillData = skill != nullptr && *skill ? skill->get() : nullptr;
    _attackState.ChangeState(AttackStates::Charge);
    agent->SetMovementState(ObjectStates::MovementStates::Skill);
}

void SkillAbility::Clear()
{
    _attackState.ChangeState(AttackStates::Idle);
    _effectData.clear();
    _currentSkillData = nullptr;
    _skillId = 0;
    // A timer that is not running counts as expired for SkillUpdate. The agent itself is left
    // untouched by this method.
    _skillLengthTimer = Platform::Net::TickTimer::None();
}

void SkillAbility::SkillEnd()
{
    // Comes before the agent check, so the ability is reset even when there is no agent.
    Clear();
    IAgent* agent = Agent();
    if (agent == nullptr)
    {
        return;
    }
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    const GamePhase phase = phases != nullptr ? phases->CurrentPhase() : GamePhase::None;
    // In Countdown and RoundResult the end of a skill must not hand control back early. Without a
    // phase manager the phase is None and control returns.
    if (phase != GamePhase::Countdown && phase != GamePhase::RoundResult)
    {
        agent->SetControllable(true);
    }
    agent->SetMovementState(ObjectStates::MovementStates::Idle);
}

void SkillAbility::RenderProcessAbility()
{
    IAgent* agent = Agent();
    if (agent == nullptr)
    {
        return;
    }
    // Compares by enum order: a condition numbered above Damaged drops the skill, while Damaged
    // itself lets it go on.
    if (static_cast<int>(agent->ConditionState()) >
            static_cast<int>(ObjectStates::ObjectConditions::Damaged) ||
        !AbilityAuthorized())
    {
        Clear();
        return;
    }
    if (agent->MovementState() == ObjectStates::MovementStates::Skill)
    {
        Ability::RenderProcessAbility();
        ProcessState();
    }
    else if (_attackState.CurrentState() == AttackStates::Update)
    {
        // Something else has moved the agent out of Skill during the skill, so it ends in full and
        // control can return.
        SkillEnd();
    }
    else
    {
        // Also drops a waiting charge once the agent has left the Skill movement state.
        Clear();
    }
}

void SkillAbility::ProcessState()
{
    switch (_attackState.CurrentState())
    {
    case AttackStates::Update:
        SkillUpdate();
        break;
    case AttackStates::Interrupted:
        SkillEnd();
        break;
    default:
        break;
    }
}

void SkillAbility::SkillUpdate()
{
    const Platform::Net::NetworkRunner* runner = RunnerOf(Agent());
    // The null checks come first because the timer needs a runner. Rows still waiting when the
    // timer expires are dropped by SkillEnd.
    if (runner == nullptr || _currentSkillData == nullptr || _skillLengthTimer.ExpiredOrNotRunning(*runner))
    {
        SkillEnd();
        return;
    }
    // With a Length of 2 s and 1.4 s left, 0.6 s have passed: a row with a delay of 0.5 is due,
    // one with 0.8 waits.
    const float elapsed = _currentSkillData->Length - _skillLengthTimer.RemainingTime(*runner).value_or(0.0f);
    for (auto it = _effectData.begin(); it != _effectData.end(); ++it)
    {
        // Takes the first due row in list order, not the one with the smallest delay. At most one
        // goes out per call, so two rows due together leave on successive calls.
        if ((*it)->DelayTime <= elapsed)
        {
            // The pointer is copied before erase invalidates the iterator, and the return keeps
            // the loop from stepping it afterwards.
            const Data::EffectData* row = *it;
            _effectData.erase(it);
            Release(*row);
            return;
        }
    }
}

} // namespace Vantrel::Engine
