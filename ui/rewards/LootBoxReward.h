#pragma once

#include "data/tables/LootBoxTier.h"
#include "definition/reward.pb.h"
#include "ui/rewards/RewardSlotData.h"

#include <vector>

namespace Vantrel::UI::Rewards
{

// One loot box to open: its tier and what the backend granted for it, one record per content id, sorted in
// the shown order.
class LootBoxReward
{
public:
    // Throws std::invalid_argument when an entry's content id is not a decimal integer.
    LootBoxReward(Engine::Data::LootBoxTier tier, const std::vector<frontend::RewardClaimEntry>& entries);

    // Merges the entries per content id (amounts added, replacement of the first kept), appends the new
    // records in first-seen order and sorts the whole list.
    void AddSlotData(const std::vector<frontend::RewardClaimEntry>& entries);

    Engine::Data::LootBoxTier Tier() const { return _tier; }
    const std::vector<RewardSlotData>& SlotDataList() const { return _slotDataList; }

private:
    Engine::Data::LootBoxTier _tier;
    std::vector<RewardSlotData> _slotDataList;
};

} // namespace Vantrel::UI::Rewards
