#pragma once

#include "match/core/skills/ISkillTriggerComponent.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"
#include "skills/NetworkSkillData.h"
#include "skills/SkillTriggerEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::Engine
{

class StatsStorage;

// A runner's skill cool-downs and the gauge rules. One networked cool-down per skill id (at most three, a
// longer chain is a data error); the state authority writes the timers and every peer reads them. The gauge
// is the player's SkillGauge stat: each simulating peer spends it on a use, in forward ticks only.
class SkillTrigger : public Platform::Cloneable<SkillTrigger, Platform::Net::NetworkBehaviour>,
                     public Platform::EventListener<SkillTriggerEvent>,
                     public ISkillTriggerComponent
{
public:
    static constexpr std::size_t kMaxSkills = 3;

    SkillTrigger() = default;
    SkillTrigger(const SkillTrigger& other) : Cloneable(other), EventListener(other), ISkillTriggerComponent()
    {
    }

    // Adds the skill's record, once, with the scene's first cool-down: in the game lobby and in a match a
    // Normal skill waits cost / recovery seconds and a Combo skill is ready; elsewhere the record is ready.
    void AddTriggerData(Platform::Net::PlayerRef playerRef, const Data::SkillData& skillData);
    // The skill's record; a record whose timer is not running when there is none.
    NetworkSkillData GetCooldown(std::int32_t skillId) const;
    bool HasRecord(std::int32_t skillId) const;
    // False without a record.
    bool IsSkillReady(std::int32_t skillId) const;
    void UpdateSkillData(std::int32_t skillId, const NetworkSkillData& data);
    // A Normal use: spends SkillCost of gauge and, on the state authority, starts the cool-down the gauge
    // needs to earn the cost back. Refused while cooling down or when the gauge is short.
    bool StartCooldown(std::int32_t skillId);
    // A Combo use: spends no gauge; on the state authority the cool-down is the combo cool-down.
    bool StartComboCooldown(const Data::SkillData& skillData);
    // On the state authority: the skill is ready at once.
    void ResetCooldown(std::int32_t skillId);
    // Gauge from an event while the skill cools down: the gauge rises by the amount and the cool-down loses
    // the time the gauge would have needed to earn it. Nothing while the skill is ready.
    void RecoveryGauge(Platform::Net::PlayerRef playerRef, std::int32_t skillId, float recoveryGauge);
    // The skill ids in record order.
    std::vector<std::int32_t> SkillIds() const;

    SkillTrigger& Trigger() override { return *this; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnEvent(const SkillTriggerEvent& e) override;

private:
    StatsStorage* Stats() const;
    // The recovery rate, or empty (a data error, logged) when it is not positive.
    std::optional<float> Recovery(const StatsStorage& stats, std::int32_t skillId) const;
    void StartCoolTime();

    Platform::Net::NetworkDictionary<std::int32_t, NetworkSkillData, kMaxSkills> _skills{this, "_skills"};
    // The player whose stats hold the gauge; the storage is looked up at each use, so a replaced storage
    // is never read.
    Platform::Net::PlayerRef _statsOwner;
};

} // namespace Vantrel::Engine
