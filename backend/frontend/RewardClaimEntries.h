#pragma once

#include "definition/reward.pb.h"

#include <vector>

namespace Vantrel::Engine
{

// What the reward screens show of one list of granted contents (a task's claim, a purchase): one slot per
// content, with the amounts of the entries naming it summed, in the order each content first appears. A
// converted content is a slot of its own per replacement, its replacement amounts summed too, so a content
// granted once as itself and once converted shows both ways.
class RewardClaimEntries
{
public:
    RewardClaimEntries() = delete;

    static std::vector<frontend::RewardClaimEntry>
    Summed(const google::protobuf::RepeatedPtrField<frontend::RewardClaimEntry>& entries);
};

} // namespace Vantrel::Engine
