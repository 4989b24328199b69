#pragma once

namespace Vantrel::UI::Rewards
{

class RewardSlotData;

// The one order in which reward lists are shown: by kind (Gold, Gem, PowerUp, RunnerCard, ...), power-ups by
// rarity (no further key), other kinds by content id. Absent records sort first.
class RewardSlotDataComparer
{
public:
    // Negative, zero or positive.
    int Compare(const RewardSlotData* x, const RewardSlotData* y) const;
    // A strict weak order for sorting: Compare(x, y) < 0.
    bool operator()(const RewardSlotData& x, const RewardSlotData& y) const { return Compare(&x, &y) < 0; }
};

} // namespace Vantrel::UI::Rewards
