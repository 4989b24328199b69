#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/RunnerUpgradeStatSlotUI.h"
#include "ui/shop/SkillViewStatItem.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI
{

// The upgrade popup's stat table: the runner's hit points and ground speed, then its skill's stats, each at
// the current level with the change to the next, in the scene's fixed rows (surplus items are dropped).
class RunnerUpgradeStatUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kMaxHpKey = "runner_max_hp";
    static constexpr const char* kGroundMaxSpeedKey = "runner_ground_max_speed";

    void RefreshUI(std::int32_t heroId, bool showRankUp);
    // The rows for the runner at its level (level 1 when not owned) and the next one.
    static std::vector<SkillViewStatItem> GetRunnerStatList(std::int32_t heroId);

    const std::vector<Platform::Ref<RunnerUpgradeStatSlotUI>>& Slots() const { return _slotUIList; }

private:
    std::vector<Platform::Ref<RunnerUpgradeStatSlotUI>> _slotUIList;
    VANTREL_FIELD(RunnerUpgradeStatUI, _slotUIList);
};

} // namespace Vantrel::UI
