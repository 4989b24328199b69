/*
 * Plans a climb backwards from the granted tier, then plays it step by step. Set draws the range,
 * lowers the start tier by it and picks as many rising steps; TryStep only follows that plan.
 */
#include "ui/rewards/MatchLootBoxRoll.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Vantrel::UI::Rewards
{

using Engine::Data::LootBoxTier;

std::int32_t MatchLootBoxRoll::TierIncreaseRange(LootBoxTier target, std::int32_t rollCount,
                                                 std::mt19937& random)
{
    const std::int32_t upper = std::min(static_cast<std::int32_t>(target), std::max(rollCount, 0));
    if (upper <= 0)
    {
        return 0;
    }
    // The lower bound never passes the upper one: a Legendary box with one step climbs one tier.
    const std::int32_t lower = std::min(target == LootBoxTier::Legendary ? 2 : 1, upper);
    return std::uniform_int_distribution<std::int32_t>(lower, upper)(random);
}

void MatchLootBoxRoll::Set(LootBoxTier target, std::int32_t rollCount, std::mt19937& random)
{
    Reset();
    _rollCount = std::max(rollCount, 0);
    _targetTier = target;
    const std::int32_t range = TierIncreaseRange(target, _rollCount, random);
    // The range is never above the tier's number, so the start cannot fall below 0; nor is it
    // above the step count, which keeps steps.begin() + range valid below.
    _startTier = _showingTier = static_cast<LootBoxTier>(static_cast<std::int32_t>(target) - range);
    std::vector<std::int32_t> steps(static_cast<std::size_t>(_rollCount));
    std::iota(steps.begin(), steps.end(), 1);
    std::shuffle(steps.begin(), steps.end(), random);
    if (target == LootBoxTier::Legendary && !steps.empty())
    {
        // The last step always raises a Legendary box.
        std::iter_swap(steps.begin(), std::find(steps.begin(), steps.end(), _rollCount));
    }
    // Example: 4 steps shuffled to 3, 1, 4, 2 with a range of 2 rise at 1 and 3. For a Legendary
    // box the swap gives 4, 1, 3, 2, so they rise at 1 and 4.
    _risingSteps.insert(steps.begin(), steps.begin() + range);
}

bool MatchLootBoxRoll::TryStep()
{
    if (_proceedCount >= _rollCount)
    {
        return false;
    }
    // Steps count from 1, so the counter moves before the lookup.
    ++_proceedCount;
    if (_risingSteps.contains(_proceedCount))
    {
        _showingTier = static_cast<LootBoxTier>(static_cast<std::int32_t>(_showingTier) + 1);
    }
    return true;
}

} // namespace Vantrel::UI::Rewards
