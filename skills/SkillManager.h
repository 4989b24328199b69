#pragma once

#include "match/core/skills/ISkillManager.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "skills/NetworkSkillData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The process's register of every player's skills and skill trigger, keyed by the text of the player's
// reference. Every cool-down and gauge operation goes to the player's trigger; a player without a connected
// trigger changes nothing and answers false (or a stopped cool-down).
class SkillManager final : public Platform::PersistentSingleton<SkillManager>, public ISkillManager
{
public:
    SkillManager() = default;

    // The persistent instance (found or created); ISkillManager::Instance() is the registered one.
    using Platform::PersistentSingleton<SkillManager>::Instance;

    void Initialize() override;
    void ConnectTrigger(const std::string& guid, SkillTrigger* skillTrigger) override;
    void Remove(const std::string& guid) override;
    void Clear();
    bool HasSkill(const std::string& guid, int skillId) const;
    void AddSkill(PlayerRef playerRef, int skillId) override;
    std::optional<Platform::Net::TickTimer> GetSkillCooldown(const std::string& guid,
                                                             int skillId) const override;
    // The player's record of the skill; a stopped cool-down when there is none.
    NetworkSkillData GetSkillRecord(const std::string& guid, int skillId) const;
    bool IsSkillReady(const std::string& guid, int skillId) const override;
    // The last skill of the player's chain is ready; false without a trigger or skills.
    bool ExpiredLastSkill(const std::string& guid) const;
    void UpdateSkillData(const std::string& guid, int skillId, const NetworkSkillData& record);
    bool StartCooldown(const std::string& guid, int skillId) override;
    bool StartComboCooldown(const std::string& guid, const Data::SkillData& skillData) override;
    void StartLastSkillCooldown(const std::string& guid) override;
    void ResetCooldownParentSkillAll(const std::string& guid, int skillId) override;
    // Credits the hero's skill (its next skill when the chain has one) with gauge from an event.
    void RecoveryGauge(PlayerRef playerRef, int heroId, float amount) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SkillTrigger* Trigger(const std::string& guid) const;
    const std::vector<int>* Skills(const std::string& guid) const;

    std::map<std::string, std::vector<int>> _skills;
    std::map<std::string, Platform::Ref<SkillTrigger>> _skillTrigger;
};

} // namespace Vantrel::Engine
