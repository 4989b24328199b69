/*
 * Turns the backend's claim entries into the sorted records of one box, adding up the amounts of
 * entries that share a content id.
 */
#include "ui/rewards/LootBoxReward.h"

#include "ui/rewards/RewardSlotDataComparer.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace Vantrel::UI::Rewards
{

LootBoxReward::LootBoxReward(Engine::Data::LootBoxTier tier,
                             const std::vector<frontend::RewardClaimEntry>& entries)
    : _tier(tier)
{
    AddSlotData(entries);
}

void LootBoxReward::AddSlotData(const std::vector<frontend::RewardClaimEntry>& entries)
{
    std::vector<RewardSlotData> merged;
    // Maps a content id to its place in merged: amounts 10 and 5 of id 7 around one entry of id 9
    // leave two records, with 15 for id 7.
    std::unordered_map<int32_t, std::size_t> indexById;
    for (const frontend::RewardClaimEntry& entry : entries)
    {
        const int32_t contentId = RewardSlotData::ParseContentId(entry.contentid());
        const auto found = indexById.find(contentId);
        if (found != indexById.end())
        {
            merged[found->second].Amount += entry.amount();
            continue;
        }
        indexById.emplace(contentId, merged.size());
        merged.emplace_back(entry);
    }
    _slotDataList.insert(_slotDataList.end(), merged.begin(), merged.end());
    // The sort is stable, so records the comparer ranks as equal keep their order.
    std::stable_sort(_slotDataList.begin(), _slotDataList.end(), RewardSlotDataComparer{});
}

} // namespace Vantrel::UI::Rewards
