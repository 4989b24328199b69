#pragma once

#include "data/tables/LootBoxTier.h"

#include <cstdint>
#include <random>
#include <set>

namespace Vantrel::UI::Rewards
{

// The tier roll of a match loot box: the box is first shown some tiers below the one granted and climbs one
// tier at some of the roll steps, so that the last step shows the granted tier. The range of the climb is
// drawn from 1 (2 for a Legendary box, never above the steps or the tier) to the smaller of the tier's number
// and the step count; the rising steps are the first of a shuffle of 1 to the step count, a Legendary box's
// last step put first.
class MatchLootBoxRoll
{
public:
    MatchLootBoxRoll() = default;

    void Set(Engine::Data::LootBoxTier target, std::int32_t rollCount, std::mt19937& random);
    // Takes one step; false (and nothing changes) when none is left.
    bool TryStep();
    void Reset() { *this = MatchLootBoxRoll(); }

    Engine::Data::LootBoxTier ShowingTier() const { return _showingTier; }
    Engine::Data::LootBoxTier StartTier() const { return _startTier; }
    Engine::Data::LootBoxTier TargetTier() const { return _targetTier; }
    std::int32_t RollCount() const { return _rollCount; }
    std::int32_t ProceedCount() const { return _proceedCount; }
    const std::set<std::int32_t>& RisingSteps() const { return _risingSteps; }

    // The number of tiers the box climbs.
    static std::int32_t TierIncreaseRange(Engine::Data::LootBoxTier target, std::int32_t rollCount,
                                          std::mt19937& random);

private:
    std::set<std::int32_t> _risingSteps;
    std::int32_t _proceedCount = 0;
    std::int32_t _rollCount = 0;
    Engine::Data::LootBoxTier _showingTier = Engine::Data::LootBoxTier::Common;
    Engine::Data::LootBoxTier _targetTier = Engine::Data::LootBoxTier::Common;
    Engine::Data::LootBoxTier _startTier = Engine::Data::LootBoxTier::Common;
};

} // namespace Vantrel::UI::Rewards
