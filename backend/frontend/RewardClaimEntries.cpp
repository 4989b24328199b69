/*
 * Folds a repeated field of reward entries into one slot per pair of content id and replacement
 * content id, by a linear search over the slots built so far.
 */
#include "backend/frontend/RewardClaimEntries.h"

#include <algorithm>

namespace Vantrel::Engine
{

std::vector<frontend::RewardClaimEntry>
RewardClaimEntries::Summed(const google::protobuf::RepeatedPtrField<frontend::RewardClaimEntry>& entries)
{
    std::vector<frontend::RewardClaimEntry> slots;
    for (const frontend::RewardClaimEntry& entry : entries)
    {
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&entry](const frontend::RewardClaimEntry& held)
                                       {
                                           return held.contentid() == entry.contentid() &&
                                                  held.replacementcontentid() == entry.replacementcontentid();
                                       });
        if (slot == slots.end())
        {
            // The first entry of a pair is copied whole and becomes its slot; a later one only
            // adds to the two amounts, so amounts 2 and 3 end as one slot of 5.
            slots.push_back(entry);
            continue;
        }
        slot->set_amount(slot->amount() + entry.amount());
        slot->set_replacementamount(slot->replacementamount() + entry.replacementamount());
    }
    return slots;
}

} // namespace Vantrel::Engine
