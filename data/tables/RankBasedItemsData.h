#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{

// The item drop table of one race rank in a race of a given size. Store table RankBasedItems, nested by
// NumberOfPlayer and then by Rank.
struct RankBasedItemsData
{
    int32_t NumberOfPlayer = 0;
    int32_t Rank = 0;
    std::vector<int32_t> ItemIDs;
    std::vector<int32_t> ItemPercentages;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("NumberOfPlayer", self.NumberOfPlayer);
        visit("Rank", self.Rank);
        visit("ItemIDs", self.ItemIDs);
        visit("ItemPercentages", self.ItemPercentages);
    }
};

} // namespace Vantrel::Engine::Data
