/*
 * Turns a bot's stay in a volume into at most one delayed action. Evaluate checks the rest and the
 * difficulty first, stores the volume's new end tick, and only then draws chances, so an unlucky
 * draw costs the whole cool-down.
 */
#include "hero/bots/BotTriggerRules.h"

#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

std::optional<BotTriggerAction> BotTriggerRules::ActionOf(std::string_view tag)
{
    if (tag == kLeftTag)
    {
        return BotTriggerAction::Left;
    }
    if (tag == kRightTag)
    {
        return BotTriggerAction::Right;
    }
    if (tag == kJumpTag)
    {
        return BotTriggerAction::Jump;
    }
    return std::nullopt;
}

bool BotTriggerRules::IsCoolingDown(std::int32_t volumeId, std::int32_t tick) const
{
    const auto found = _endTicks.find(volumeId);
    // The end tick itself is free again: a 0.5 s cool-down at 60 ticks per second, started at tick
    // 100, blocks ticks 101 to 129.
    return found != _endTicks.end() && found->second > tick;
}

std::optional<BotTriggerRules::Fire> BotTriggerRules::Evaluate(BotTriggerAction action, std::int32_t volumeId,
                                                               const BotTriggerData& data, const Bot& bot,
                                                               std::int32_t tick, int tickRate,
                                                               Platform::Random& random)
{
    if (IsCoolingDown(volumeId, tick))
    {
        return std::nullopt;
    }
    if (data.BotDifficultyType != BotDifficultyType::All && bot.difficulty != BotDifficultyType::All &&
        data.BotDifficultyType != bot.difficulty)
    {
        return std::nullopt;
    }
    // The rest starts here, also when a later rule drops the action.
    double restTicks = std::trunc(static_cast<double>(data.Cooldown) * static_cast<double>(tickRate));
    if (!(restTicks > 0.0)) // none, negative or not a number
    {
        restTicks = 0.0;
    }
    // Capped before the cast, because converting a double beyond the int32 range is undefined.
    _endTicks[volumeId] = tick + static_cast<std::int32_t>(std::min(restTicks, kLongestRestTicks));

    if (bot.buttonSkipChance > kSkipChanceFloor && action == BotTriggerAction::Jump &&
        random.Value() > kSkipThreshold)
    {
        return std::nullopt;
    }
    if (random.Value() > data.Probability)
    {
        return std::nullopt;
    }
    // With Delay 0.2, DelayRandomSize 0.1, accuracy 0.5 and a draw of 0.5 this gives 0.2 + 0.25 =
    // 0.45 s; accuracy 1 leaves just Delay.
    const float delay = data.Delay + random.Value() * data.DelayRandomSize * (1.0f - bot.accuracy) * 10.0f;
    return Fire{action, delay};
}

} // namespace Vantrel::Engine
