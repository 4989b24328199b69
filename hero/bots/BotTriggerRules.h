#pragma once

#include "hero/bots/BotTriggerAction.h"
#include "level/BotDifficultyType.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Vantrel::Platform
{
class Random;
}

namespace Vantrel::Engine
{

class BotTriggerData;

// Decides what a bot does while its runner stays in a bot trigger volume: the tag names the action, a volume
// that fired rests for its cool-down, a volume marked for another difficulty is ignored, jumps are skipped by
// bots with a button-skip chance, the volume's probability drops some actions, and the rest come after a
// delay that grows with the bot's inaccuracy. Volumes are told apart by an id (the collider's instance id).
class BotTriggerRules
{
public:
    static constexpr std::string_view kTagPrefix = "BotTrigger";
    static constexpr std::string_view kLeftTag = "BotTriggerLeft";
    static constexpr std::string_view kRightTag = "BotTriggerRight";
    static constexpr std::string_view kJumpTag = "BotTriggerJump";
    // Chance draws above this skip a jump (so 70 % of a skipping bot's jumps are dropped).
    static constexpr float kSkipThreshold = 0.3f;
    static constexpr float kSkipChanceFloor = 0.001f;
    // A longer cool-down rests for the whole match.
    static constexpr double kLongestRestTicks = 1.0e9;

    struct Bot
    {
        BotDifficultyType difficulty = BotDifficultyType::All;
        float buttonSkipChance = 0.0f;
        float accuracy = 1.0f;
    };

    struct Fire
    {
        BotTriggerAction action;
        float delaySeconds;
    };

    // The action of a tag, none for a tag outside the three.
    static std::optional<BotTriggerAction> ActionOf(std::string_view tag);
    static bool IsBotTriggerTag(std::string_view tag) { return tag.starts_with(kTagPrefix); }

    // Whether the volume is resting at the tick (the cheap early check of every physics step).
    bool IsCoolingDown(std::int32_t volumeId, std::int32_t tick) const;

    // One stay of the bot in a volume of a known action at the tick; data is the volume's settings
    // (non-null). Answers the action to run and its delay, or none. Draws from random only when the rules
    // need a draw.
    std::optional<Fire> Evaluate(BotTriggerAction action, std::int32_t volumeId, const BotTriggerData& data,
                                 const Bot& bot, std::int32_t tick, int tickRate, Platform::Random& random);

    void Clear() { _endTicks.clear(); }

private:
    std::unordered_map<std::int32_t, std::int32_t> _endTicks;
};

} // namespace Vantrel::Engine
