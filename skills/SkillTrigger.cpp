/*
 * Turns gauge amounts into waiting time: a missing amount of gauge divided by the SkillRecovery
 * rate is the length of a cool-down in seconds. AddTriggerData creates the records and notes whose
 * stats to use, the round's start event times them anew, and uses, resets and gauge credits then
 * change them. The methods work on a local copy of a record and store it back with Set, so a
 * change without that last step is lost. Methods that need the time take it from the runner and
 * change nothing without one.
 */
#include "skills/SkillTrigger.h"

#include "data/tables/DataManager.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{
namespace
{

using Data::StatType;

// False without a scene manager, in which case new records get no first cool-down.
bool IsMatchScene()
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes == nullptr)
    {
        return false;
    }
    const SceneType scene = scenes->SceneType();
    return scene == SceneType::GAME_LOBBY || scene == SceneType::IN_GAME;
}

const Data::SkillData* FindSkill(std::int32_t skillId)
{
    const auto* row = Data::DataManager::Instance().Skills().Find(skillId);
    return row != nullptr && *row ? row->get() : nullptr;
}

} // namespace

StatsStorage* SkillTrigger::Stats() const
{
    return StatsManager::Instance().Get(_statsOwner);
}

std::optional<float> SkillTrigger::Recovery(const StatsStorage& stats, std::int32_t skillId) const
{
    const float recovery = stats.GetValue(StatType::SkillRecovery);
    // Guards the divisions by this rate in the callers. Written as a test for greater than zero,
    // it sends a NaN to the error log along with zero and negative rates.
    if (recovery > 0.0f)
    {
        return recovery;
    }
    Platform::Debug::LogError("Skill " + std::to_string(skillId) + ": SkillRecovery " +
                              std::to_string(recovery) +
                              " is not a positive rate; the cool-down is not timed");
    return std::nullopt;
}

void SkillTrigger::AddTriggerData(Platform::Net::PlayerRef playerRef, const Data::SkillData& skillData)
{
    // Set before the check for an existing record, so a repeated add still renews the owner, and
    // before the call to Stats below, which looks the storage up by it.
    _statsOwner = playerRef;
    if (_skills.ContainsKey(skillData.ID))
    {
        return;
    }
    NetworkSkillData record;
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner != nullptr && IsMatchScene())
    {
        if (skillData.StateType == Data::SkillStateType::Combo)
        {
            // A wait of zero seconds makes the combo skill ready without needing any stats.
            record.StartCooldown(*runner, 0.0f);
        }
        else if (StatsStorage* stats = Stats())
        {
            if (const std::optional<float> recovery = Recovery(*stats, skillData.ID))
            {
                // The first wait counts from an empty gauge: a cost of 100 at a recovery of 5
                // gives 20 seconds.
                record.StartCooldown(*runner, stats->GetValue(StatType::SkillCost) / *recovery);
            }
        }
    }
    // The id was just found to be absent, so a refusal here is about room, not about a duplicate.
    if (!_skills.Add(skillData.ID, record))
    {
        Platform::Debug::LogError("Skill " + std::to_string(skillData.ID) + ": a runner holds at most " +
                                  std::to_string(kMaxSkills) + " skills; the skill is left out");
    }
}

NetworkSkillData SkillTrigger::GetCooldown(std::int32_t skillId) const
{
    NetworkSkillData record;
    _skills.TryGet(skillId, record);
    return record;
}

bool SkillTrigger::HasRecord(std::int32_t skillId) const
{
    return _skills.ContainsKey(skillId);
}

bool SkillTrigger::IsSkillReady(std::int32_t skillId) const
{
    NetworkSkillData record;
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr && _skills.TryGet(skillId, record) && record.IsReady(*runner);
}

void SkillTrigger::UpdateSkillData(std::int32_t skillId, const NetworkSkillData& data)
{
    if (!_skills.Set(skillId, data))
    {
        Platform::Debug::LogError("Skill " + std::to_string(skillId) + ": a runner holds at most " +
                                  std::to_string(kMaxSkills) + " skills; the record is left out");
    }
}

// The checks all come before the first write, so a refused use leaves both gauge and record
// untouched. The result is true on a predicting client as well, although only the state authority
// sets the timer.
bool SkillTrigger::StartCooldown(std::int32_t skillId)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    NetworkSkillData record;
    if (runner == nullptr || !_skills.TryGet(skillId, record) || !record.IsReady(*runner))
    {
        return false;
    }
    StatsStorage* stats = Stats();
    if (stats == nullptr)
    {
        return false;
    }
    const float gauge = stats->GetValue(StatType::SkillGauge);
    const float cost = stats->GetValue(StatType::SkillCost);
    const float left = gauge - cost;
    if (left < 0.0f)
    {
        return false;
    }
    // A tick run again on a predicting client has paid already in its first run.
    if (runner->IsForward())
    {
        stats->SetValue(StatType::SkillGauge, left);
    }
    if (HasStateAuthority())
    {
        if (const std::optional<float> recovery = Recovery(*stats, skillId))
        {
            // Times how long the gauge needs to reach the cost again. With gauge 120, cost 100 and
            // recovery 5, 20 is left and the wait is 80 / 5 = 16 seconds. With gauge 250, 150 is
            // left, which covers the next use, and max turns the negative difference into a wait
            // of 0.
            record.StartCooldown(*runner, std::max(cost - left, 0.0f) / *recovery);
            _skills.Set(skillId, record);
        }
    }
    return true;
}

bool SkillTrigger::StartComboCooldown(const Data::SkillData& skillData)
{
    if (skillData.StateType == Data::SkillStateType::Normal)
    {
        return StartCooldown(skillData.ID);
    }
    const Platform::Net::NetworkRunner* runner = Runner();
    NetworkSkillData record;
    if (runner == nullptr || !_skills.TryGet(skillData.ID, record) || !record.IsReady(*runner))
    {
        return false;
    }
    // Other peers only learn that the use is allowed; the timer comes to them from the state
    // authority.
    if (!HasStateAuthority())
    {
        return true;
    }
    const StatsStorage* stats = Stats();
    // Without stats the wait is zero seconds, so the use still succeeds and the next one is not
    // held back.
    record.StartCooldown(*runner, stats != nullptr ? stats->GetValue(StatType::SkillComboCooldown) : 0.0f);
    _skills.Set(skillData.ID, record);
    return true;
}

void SkillTrigger::ResetCooldown(std::int32_t skillId)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    NetworkSkillData record;
    if (runner == nullptr || !HasStateAuthority() || !_skills.TryGet(skillId, record))
    {
        return;
    }
    // Restarts the timer with zero seconds instead of removing the record, so HasRecord stays true
    // for the skill.
    record.StartCooldown(*runner, 0.0f);
    _skills.Set(skillId, record);
}

void SkillTrigger::RecoveryGauge(Platform::Net::PlayerRef playerRef, std::int32_t skillId,
                                 float recoveryGauge)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    NetworkSkillData record;
    if (runner == nullptr || !_skills.TryGet(skillId, record) || record.IsReady(*runner))
    {
        return;
    }
    // Reads the stats of the player passed in, not those of the stored owner.
    StatsStorage* stats = StatsManager::Instance().Get(playerRef);
    if (stats == nullptr)
    {
        return;
    }
    const float gauge = stats->GetValue(StatType::SkillGauge) + recoveryGauge;
    // The last two arguments are the bounds for the new value, 0 and the SkillMaxGauge stat.
    stats->SetValue(StatType::SkillGauge, gauge, 0.0f, stats->GetValue(StatType::SkillMaxGauge));
    if (const std::optional<float> recovery = Recovery(*stats, skillId))
    {
        // Converts the credit to seconds at the same rate as the cool-downs: 10 gauge at a
        // recovery of 5 takes 2 seconds off the wait.
        record.RecoveryGauge(*runner, recoveryGauge / *recovery);
        _skills.Set(skillId, record);
    }
}

std::vector<std::int32_t> SkillTrigger::SkillIds() const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : _skills.Entries())
    {
        ids.push_back(id);
    }
    return ids;
}

void SkillTrigger::Spawned()
{
    NetworkBehaviour::Spawned();
    Platform::EventBus::Register<SkillTriggerEvent>(*this);
}

// The networked records are cleared only while the object still has its state. Unregister pairs
// with the Register in Spawned, so the event bus keeps no listener that has despawned.
void SkillTrigger::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (hasState)
    {
        _skills.Clear();
    }
    NetworkBehaviour::Despawned(runner, hasState);
    Platform::EventBus::Unregister<SkillTriggerEvent>(*this);
}

void SkillTrigger::OnEvent(const SkillTriggerEvent& e)
{
    // Only the state authority reacts, since the round start writes timers and gauge for everyone.
    if (e.EventType == SkillTriggerEvent::E::StartCoolTime && HasStateAuthority())
    {
        StartCoolTime();
    }
}

// Sets the first waits of a round from the SkillInitialGauge stat, where AddTriggerData counts
// from an empty gauge.
void SkillTrigger::StartCoolTime()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    StatsStorage* stats = Stats();
    if (runner == nullptr)
    {
        return;
    }
    for (auto [skillId, record] : _skills.Entries())
    {
        const Data::SkillData* skill = FindSkill(skillId);
        if (skill == nullptr)
        {
            continue;
        }
        // Handled before the check for stats, so combo skills become ready even when the player
        // has no storage.
        if (skill->StateType == Data::SkillStateType::Combo)
        {
            record.StartCooldown(*runner, 0.0f);
            _skills.Set(skillId, record);
            continue;
        }
        if (stats == nullptr)
        {
            continue;
        }
        const float initial = stats->GetValue(StatType::SkillInitialGauge);
        const float cost = stats->GetValue(StatType::SkillCost);
        stats->SetValue(StatType::SkillGauge, initial);
        // An initial gauge that covers the cost needs no wait, so no new timer is started.
        if (initial - cost >= 0.0f)
        {
            continue;
        }
        if (const std::optional<float> recovery = Recovery(*stats, skillId))
        {
            // Only the missing part is waited for: initial 40, cost 100 and recovery 5 give 60 / 5
            // = 12 seconds.
            record.StartCooldown(*runner, (cost - initial) / *recovery);
            _skills.Set(skillId, record);
        }
    }
}

} // namespace Vantrel::Engine
