/*
 * Supplies the doubles that the runner's model is tested against. The hero reports to the skill
 * manager double through ISkillManager and, when a cool-down start is accepted, uses the ability
 * double. Tests steer the outcome by writing the manager's running flags and gauge switch, then
 * read the recorded calls, registered skills and uses. The networked owner sits on the object
 * above the model, and the hero subclass keeps effect loading inside the test.
 */
#pragma once

#include "data/tables/SkillData.h"
#include "hero/VTHero.h"
#include "match/core/hero/INetworked.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/net/NetworkObject.h"
#include "skills/SkillAbility.h"
#include "skills/SkillTrigger.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A skill manager double: it records every call and keeps a running flag per skill for the cool-downs
// (a running cool-down never expires without a session clock, a stopped one reads as not running).
class RecordingSkillManager final : public ISkillManager
{
public:
    void Initialize() override { calls.push_back("Initialize"); }
    // The id is recorded without a check against the tables, so an id with no row still appears
    // here before the chain fails on it. The separate list lets a test watch its size grow frame
    // by frame.
    void AddSkill(PlayerRef, int skillId) override
    {
        calls.push_back("AddSkill " + std::to_string(skillId));
        added.push_back(skillId);
    }
    void ConnectTrigger(const std::string& guid, SkillTrigger* skillTrigger) override
    {
        calls.push_back("ConnectTrigger " + guid);
        trigger = skillTrigger;
    }
    // An id that was never started and one set to false read the same. contains comes first
    // because at throws for an id that is not in the map. Queries leave no entry in calls, which
    // keeps polling out of the expected call lists.
    std::optional<Platform::Net::TickTimer> GetSkillCooldown(const std::string&, int skillId) const override
    {
        return running.contains(skillId) && running.at(skillId)
                   ? Platform::Net::TickTimer::FromTargetTick(Platform::Net::Tick(1000000))
                   : Platform::Net::TickTimer::None();
    }
    bool IsSkillReady(const std::string&, int skillId) const override
    {
        return !running.contains(skillId) || !running.at(skillId);
    }
    void RecoveryGauge(PlayerRef, int, float) override {}
    void Remove(const std::string&) override {}
    void ResetCooldownParentSkillAll(const std::string&, int skillId) override
    {
        calls.push_back("ResetCooldownParentSkillAll " + std::to_string(skillId));
    }
    // Recorded before the outcome is known, so a refused start is listed too: using 301 twice
    // gives two "StartComboCooldown 301" entries, the first accepted and the second refused
    // because the flag is already set.
    bool StartComboCooldown(const std::string&, const Data::SkillData& skillData) override
    {
        calls.push_back("StartComboCooldown " + std::to_string(skillData.ID));
        if (!gaugeFull || !IsSkillReady("", skillData.ID))
        {
            return false;
        }
        running[skillData.ID] = true;
        return true;
    }
    bool StartCooldown(const std::string&, int skillId) override
    {
        calls.push_back("StartCooldown " + std::to_string(skillId));
        if (!gaugeFull || !IsSkillReady("", skillId))
        {
            return false;
        }
        running[skillId] = true;
        return true;
    }
    void StartLastSkillCooldown(const std::string&) override { calls.push_back("StartLastSkillCooldown"); }

    std::vector<std::string> calls;
    std::vector<int> added;
    // Tests end a cool-down by writing false for its id; clearing the map ends them all.
    std::map<int, bool> running;
    // False makes both start methods refuse any skill, whatever its running flag.
    bool gaugeFull = true;
    // Not owned: the trigger belongs to the model's game object.
    SkillTrigger* trigger = nullptr;
};

class RecordingSkillAbility final : public SkillAbility
{
public:
    // Accepts any use and keeps the order, so an entry shows that the hero itself decided to use
    // the skill.
    void Use(int skillId, float chargingTime) override { uses.emplace_back(skillId, chargingTime); }
    std::vector<std::pair<int, float>> uses;
};

class TestSkillTrigger final : public SkillTrigger
{
};

// The networked owner of a model: a live networked object without a session.
class NetworkedOwner final : public Platform::Behaviour, public INetworked
{
public:
    Platform::Net::NetworkObject* NetObject() const override
    {
        return GetComponent<Platform::Net::NetworkObject>();
    }
    Platform::Net::NetworkId NetworkId() const override { return {}; }
    Platform::Net::PlayerRef PlayerRef() const override { return {}; }
    bool IsActivated() const override { return true; }
    float CurrentHp() const override { return 0.0f; }
    void SetCurrentHp(float) override {}
    void ApplyDamage(Platform::Net::PlayerRef, float, bool) override {}
    bool IsValid() const override { return true; }
};

// The hero with its effect loads recorded instead of going to the content system.
class TestHero final : public VTHero
{
public:
    std::vector<int> loadedEffects;

protected:
    // Appends across calls, so the list shows the effects of a whole chain in registration order;
    // a skill without effects adds nothing.
    void LoadSkillEffects(const std::vector<int>& effectIds) override
    {
        loadedEffects.insert(loadedEffects.end(), effectIds.begin(), effectIds.end());
    }
};

} // namespace Vantrel::Engine::Testing
