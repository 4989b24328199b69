/*
 * Keeps two maps under the same player key, the ids of the player's skills in the order they were
 * added and a reference to the player's trigger, and turns calls made by key into calls on that
 * trigger. The timers and gauge rules live in the trigger; this class adds the work that needs the
 * whole skill list or the data tables. Connect a player's trigger before adding skills, because a
 * skill's data is handed over only at the moment it is added.
 */
#include "skills/SkillManager.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "skills/SkillTrigger.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{

// Gives null both for an id without a row and for a row whose pointer is empty, so callers need a
// single check.
const Data::SkillData* FindSkill(int skillId)
{
    const auto* row = Data::DataManager::Instance().Skills().Find(skillId);
    return row != nullptr && *row ? row->get() : nullptr;
}

} // namespace

void SkillManager::Awake()
{
    // Only the current singleton registers itself, so a second copy that wakes up leaves the
    // registered manager in place.
    if (Current() == this)
    {
        ISkillManager::SetInstance(this);
    }
}

void SkillManager::OnDestroy()
{
    // Clears the registration only if it still points here; destroying a copy that was never
    // registered must not unregister the live manager.
    if (ISkillManager::Instance() == this)
    {
        ISkillManager::SetInstance(nullptr);
    }
}

void SkillManager::Initialize()
{
    Clear();
}

void SkillManager::ConnectTrigger(const std::string& guid, SkillTrigger* skillTrigger)
{
    // The first live trigger wins. An entry whose reference now yields null counts as not
    // connected, so a new trigger can take its place under the same key.
    if (skillTrigger == nullptr || Trigger(guid) != nullptr)
    {
        return;
    }
    _skillTrigger[guid] = Platform::Ref<SkillTrigger>(skillTrigger);
}

void SkillManager::Remove(const std::string& guid)
{
    _skills.erase(guid);
    _skillTrigger.erase(guid);
}

void SkillManager::Clear()
{
    _skills.clear();
    _skillTrigger.clear();
}

SkillTrigger* SkillManager::Trigger(const std::string& guid) const
{
    const auto found = _skillTrigger.find(guid);
    return found == _skillTrigger.end() ? nullptr : found->second.Get();
}

// The pointer leads into the map: adding other players leaves it valid, but Remove for this player
// or Clear ends its life.
const std::vector<int>* SkillManager::Skills(const std::string& guid) const
{
    const auto found = _skills.find(guid);
    return found == _skills.end() ? nullptr : &found->second;
}

bool SkillManager::HasSkill(const std::string& guid, int skillId) const
{
    const std::vector<int>* skills = Skills(guid);
    return skills != nullptr && std::find(skills->begin(), skills->end(), skillId) != skills->end();
}

void SkillManager::AddSkill(PlayerRef playerRef, int skillId)
{
    const Data::SkillData* skill = FindSkill(skillId);
    if (skill == nullptr)
    {
        return;
    }
    const std::string guid = playerRef.ToString();
    std::vector<int>& skills = _skills[guid];
    // A repeated id stops here, before the trigger is called, so each id stands once in the list
    // and its data is handed over at most once. The order of the list matters: its last id is
    // taken as the end of the chain.
    if (std::find(skills.begin(), skills.end(), skillId) != skills.end())
    {
        return;
    }
    skills.push_back(skillId);
    if (SkillTrigger* trigger = Trigger(guid))
    {
        trigger->AddTriggerData(playerRef, *skill);
    }
}

NetworkSkillData SkillManager::GetSkillRecord(const std::string& guid, int skillId) const
{
    const SkillTrigger* trigger = Trigger(guid);
    return trigger != nullptr ? trigger->GetCooldown(skillId) : NetworkSkillData{};
}

std::optional<Platform::Net::TickTimer> SkillManager::GetSkillCooldown(const std::string& guid,
                                                                       int skillId) const
{
    const SkillTrigger* trigger = Trigger(guid);
    // An empty result means that no trigger or no record exists, which a caller can thus tell
    // apart from a record whose timer has stopped.
    if (trigger == nullptr || !trigger->HasRecord(skillId))
    {
        return std::nullopt;
    }
    return trigger->GetCooldown(skillId).Cooldown;
}

bool SkillManager::IsSkillReady(const std::string& guid, int skillId) const
{
    const SkillTrigger* trigger = Trigger(guid);
    if (trigger == nullptr)
    {
        return false;
    }
    // A skill without a record (the 0 that ends a chain included) has no cool-down to wait for.
    return !trigger->HasRecord(skillId) || trigger->IsSkillReady(skillId);
}

bool SkillManager::ExpiredLastSkill(const std::string& guid) const
{
    const SkillTrigger* trigger = Trigger(guid);
    const std::vector<int>* skills = Skills(guid);
    if (trigger == nullptr || skills == nullptr || skills->empty())
    {
        return false;
    }
    const Platform::Net::NetworkRunner* runner = trigger->Runner();
    return runner != nullptr && trigger->GetCooldown(skills->back()).IsReady(*runner);
}

void SkillManager::UpdateSkillData(const std::string& guid, int skillId, const NetworkSkillData& record)
{
    if (SkillTrigger* trigger = Trigger(guid))
    {
        trigger->UpdateSkillData(skillId, record);
    }
}

bool SkillManager::StartCooldown(const std::string& guid, int skillId)
{
    SkillTrigger* trigger = Trigger(guid);
    return trigger != nullptr && trigger->StartCooldown(skillId);
}

bool SkillManager::StartComboCooldown(const std::string& guid, const Data::SkillData& skillData)
{
    // A Normal skill pays from the gauge, any other state type takes the combo path, which leaves
    // the gauge alone.
    if (skillData.StateType == Data::SkillStateType::Normal)
    {
        return StartCooldown(guid, skillData.ID);
    }
    SkillTrigger* trigger = Trigger(guid);
    return trigger != nullptr && trigger->StartComboCooldown(skillData);
}

void SkillManager::StartLastSkillCooldown(const std::string& guid)
{
    SkillTrigger* trigger = Trigger(guid);
    const std::vector<int>* skills = Skills(guid);
    if (trigger == nullptr || skills == nullptr || skills->empty())
    {
        return;
    }
    const std::vector<int> ids = *skills;
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        // Each id but the last is made ready and the last starts its cool-down: with ids 11, 12
        // and 13, skills 11 and 12 are reset and 13 begins to wait. A list of one id goes straight
        // to the cool-down.
        if (i + 1 < ids.size())
        {
            trigger->ResetCooldown(ids[i]);
        }
        else if (const Data::SkillData* last = FindSkill(ids[i]))
        {
            StartComboCooldown(guid, *last);
        }
    }
}

void SkillManager::ResetCooldownParentSkillAll(const std::string& guid, int skillId)
{
    SkillTrigger* trigger = Trigger(guid);
    const std::vector<int>* skills = Skills(guid);
    if (trigger == nullptr || skills == nullptr)
    {
        return;
    }
    for (const int id : *skills)
    {
        // Every listed skill except the given one is reset; an id that is not in the list
        // therefore resets them all.
        if (id != skillId)
        {
            trigger->ResetCooldown(id);
        }
    }
}

void SkillManager::RecoveryGauge(PlayerRef playerRef, int heroId, float amount)
{
    SkillTrigger* trigger = Trigger(playerRef.ToString());
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(heroId);
    if (trigger == nullptr || hero == nullptr)
    {
        return;
    }
    int skillId = hero->SkillId;
    // Looks one step along the chain: a hero skill 10 with NextId 11 credits 11, while a NextId of
    // 0 credits 10 itself.
    if (const Data::SkillData* skill = FindSkill(hero->SkillId); skill != nullptr && skill->NextId > 0)
    {
        skillId = skill->NextId;
    }
    trigger->RecoveryGauge(playerRef, skillId, amount);
}

} // namespace Vantrel::Engine
