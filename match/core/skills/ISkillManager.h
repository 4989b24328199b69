#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"

#include <optional>
#include <string>

namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::Engine
{

class SkillTrigger;

// The match's register of every player's skills: which skills a player has, their gauge and cool-downs, and
// each player's networked skill trigger. Players are keyed by the text of their player reference (the
// object model's PlayerID), except where a reference is given. The skill system registers its manager as
// the process's one instance.
class ISkillManager
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    virtual ~ISkillManager() = default;

    // Creates the per-player skill and skill-trigger maps.
    virtual void Initialize() = 0;
    // Records a skill for the player with a cool-down entry, when the skill exists and is not yet recorded.
    virtual void AddSkill(PlayerRef playerRef, int skillId) = 0;
    // Registers the player's networked skill trigger; the first registration wins.
    virtual void ConnectTrigger(const std::string& guid, SkillTrigger* skillTrigger) = 0;
    // The skill's networked cool-down timer; empty when the player or skill is not registered.
    virtual std::optional<Platform::Net::TickTimer> GetSkillCooldown(const std::string& guid,
                                                                     int skillId) const = 0;
    // The skill's cool-down has run out (also for a skill the player has no cool-down entry for, such as the
    // id 0 that ends a combo chain); false for a player that is not registered.
    virtual bool IsSkillReady(const std::string& guid, int skillId) const = 0;
    // Adds skill gauge to the player's hero skill (or its next skill).
    virtual void RecoveryGauge(PlayerRef playerRef, int heroId, float amount) = 0;
    // Forgets a player's skills and skill trigger.
    virtual void Remove(const std::string& guid) = 0;
    // Resets the cool-down of every other skill of the player.
    virtual void ResetCooldownParentSkillAll(const std::string& guid, int skillId) = 0;
    // Starts a combo step's cool-down (a Normal skill goes through StartCooldown); whether it started.
    virtual bool StartComboCooldown(const std::string& guid, const Data::SkillData& skillData) = 0;
    // Spends the skill's gauge cost and starts its cool-down; false when the player or skill is not
    // registered or the gauge is short.
    virtual bool StartCooldown(const std::string& guid, int skillId) = 0;
    // Starts the combo cool-down of the player's last skill and resets the others.
    virtual void StartLastSkillCooldown(const std::string& guid) = 0;

    // The registered manager, or null.
    static ISkillManager* Instance() { return Slot(); }
    static void SetInstance(ISkillManager* manager) { Slot() = manager; }

private:
    static ISkillManager*& Slot()
    {
        static ISkillManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
