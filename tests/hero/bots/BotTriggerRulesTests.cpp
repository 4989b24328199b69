/*
 * Checks how a bot decides whether to act on a trigger volume, by calling Evaluate with hand-set
 * volume data, bot settings, tick and random source. An empty result means the action was dropped;
 * otherwise the result carries a delay in seconds. The rules object remembers rests by volume id,
 * so the tests that reuse an id call Clear or build fresh rules first. Fixed seeds make the
 * counted outcomes repeatable.
 */
#include "hero/bots/BotTriggerRules.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kTickRate = 60;
constexpr int kVolume = 7;

class BotTriggerRulesTest : public ::testing::Test
{
protected:
    // Members are built in this order, so the engine exists before the next initialiser creates
    // the volume's object.
    Platform::Engine engine;
    BotTriggerData& data = Platform::GameObject::Create("Volume").AddComponent<BotTriggerData>();
    BotTriggerRules rules;

    // How many of `tries` stays (each in a fresh volume) fire, with the given seed.
    int FiredOf(int tries, BotTriggerAction action, const BotTriggerRules::Bot& bot, int seed)
    {
        // The loop index serves as the volume id, so no try meets the rest of an earlier one in
        // the same call. Clear does the same between calls, which start again at id 0 and tick 0.
        rules.Clear();
        Platform::Random random(seed);
        int fired = 0;
        for (int i = 0; i < tries; ++i)
        {
            fired += rules.Evaluate(action, i, data, bot, 0, kTickRate, random).has_value() ? 1 : 0;
        }
        return fired;
    }
};

TEST(BotTriggerTags, OnlyTheThreeTagsNameAnAction)
{
    struct Case
    {
        const char* tag;
        bool botTrigger;
        std::optional<BotTriggerAction> action;
    };
    // A tag can count as a bot trigger and still name no action: BotTriggerSlide expects true with
    // an empty action. Case matters, as botTriggerLeft is refused.
    const Case cases[] = {
        {"BotTriggerLeft", true, BotTriggerAction::Left},
        {"BotTriggerRight", true, BotTriggerAction::Right},
        {"BotTriggerJump", true, BotTriggerAction::Jump},
        {"BotTriggerSlide", true, std::nullopt},
        {"BotTrigger", true, std::nullopt},
        {"botTriggerLeft", false, std::nullopt},
        {"WallArea", false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BotTriggerRules::IsBotTriggerTag(c.tag), c.botTrigger) << c.tag;
        EXPECT_EQ(BotTriggerRules::ActionOf(c.tag), c.action) << c.tag;
    }
}

TEST_F(BotTriggerRulesTest, ACoolDownLetsAVolumeFireAtMostOncePerPeriodEvenWhenTriesAreDropped)
{
    struct Case
    {
        float cooldown;
        float probability;
        int expectedTries; // over 600 ticks of standing in the volume
    };
    const Case cases[] = {
        {2.0f, 1.0f, 5},                                // fires at ticks 0, 120, 240, 360, 480
        {2.0f, 0.2f, 5},                                // the rest starts also when the draw drops the action
        {0.0f, 1.0f, 600},                              // no rest: every stay
        {-3.0f, 1.0f, 600}, {1.0f / 120.0f, 1.0f, 600}, // half a tick is no tick
    };
    for (const Case& c : cases)
    {
        data.Cooldown = c.cooldown;
        data.Probability = c.probability;
        // Each row restarts at tick 0 with the same volume. Without Clear, a rest begun at tick
        // 480 of the row before would still hold it.
        rules.Clear();
        Platform::Random random(11);
        int tries = 0;
        int fired = 0;
        for (int tick = 0; tick < 600; ++tick)
        {
            if (rules.IsCoolingDown(kVolume, tick))
            {
                continue;
            }
            ++tries;
            fired +=
                rules.Evaluate(BotTriggerAction::Left, kVolume, data, {}, tick, kTickRate, random) ? 1 : 0;
            // Asked at the tick of the try itself, so the rest must begin at once, whether or not
            // the action fired. The cast cuts fractions: 1/120 s x 60 = 0.5 becomes 0 ticks, and
            // -3 s gives -180, so neither expects a rest.
            EXPECT_EQ(rules.IsCoolingDown(kVolume, tick), static_cast<int>(c.cooldown * kTickRate) > 0);
        }
        EXPECT_EQ(tries, c.expectedTries) << c.cooldown << " " << c.probability;
        EXPECT_LE(fired, tries);
        if (c.probability < 1.0f)
        {
            EXPECT_LT(fired, tries);
        }
        else
        {
            EXPECT_EQ(fired, tries);
        }
    }
    // Another volume is not held by this one's rest.
    EXPECT_FALSE(rules.IsCoolingDown(kVolume + 1, 0));
}

TEST_F(BotTriggerRulesTest, AVolumeMarkedForAnotherDifficultyIsIgnored)
{
    using D = BotDifficultyType;
    struct Case
    {
        D volume;
        D bot;
        bool heeded;
    };
    // All on either side matches everything; otherwise the two difficulties must be equal.
    const Case cases[] = {
        {D::All, D::Easy, true},   {D::Easy, D::Easy, true},  {D::Normal, D::Easy, false},
        {D::Hard, D::Easy, false}, {D::Hard, D::All, true},   {D::Normal, D::All, true},
        {D::Hard, D::Hard, true},  {D::Easy, D::Hard, false},
    };
    for (const Case& c : cases)
    {
        data.BotDifficultyType = c.volume;
        // A rest left by a heeded row would make a following ignored row look as if it had started
        // one. Cooldown and Probability keep their defaults here, so the heeded rows also need
        // those defaults to give at least one tick of rest and let the action through.
        rules.Clear();
        Platform::Random random(3);
        const BotTriggerRules::Bot bot{c.bot, 0.0f, 1.0f};
        const auto fire = rules.Evaluate(BotTriggerAction::Right, kVolume, data, bot, 10, kTickRate, random);
        EXPECT_EQ(fire.has_value(), c.heeded) << static_cast<int>(c.volume) << " " << static_cast<int>(c.bot);
        // An ignored volume does not start its rest.
        EXPECT_EQ(rules.IsCoolingDown(kVolume, 10), c.heeded);
    }
}

TEST_F(BotTriggerRulesTest, JumpsAreSkippedBySkippingBotsAndProbabilityDropsActions)
{
    struct Case
    {
        const char* name;
        BotTriggerAction action;
        float skipChance;
        float probability;
        // The bounds leave room round the expected count: 30 % of 2000 is 600, taken as 520 to
        // 680. Equal bounds demand an exact count.
        int low, high; // fired of 2000
    };
    const Case cases[] = {
        {"no skip chance jumps always", BotTriggerAction::Jump, 0.0f, 1.0f, 2000, 2000},
        {"a chance at the floor jumps always", BotTriggerAction::Jump, 0.001f, 1.0f, 2000, 2000},
        {"any chance above the floor jumps about 30 %", BotTriggerAction::Jump, 0.002f, 1.0f, 520, 680},
        {"a large chance skips as often", BotTriggerAction::Jump, 0.9f, 1.0f, 520, 680},
        {"turns are never skipped", BotTriggerAction::Left, 0.9f, 1.0f, 2000, 2000},
        {"half the turns at probability 0.5", BotTriggerAction::Right, 0.0f, 0.5f, 900, 1100},
        {"no turn at probability 0", BotTriggerAction::Right, 0.0f, 0.0f, 0, 2},
    };
    for (const Case& c : cases)
    {
        data.Probability = c.probability;
        const int fired = FiredOf(2000, c.action, {BotDifficultyType::All, c.skipChance, 1.0f}, 42);
        EXPECT_GE(fired, c.low) << c.name;
        EXPECT_LE(fired, c.high) << c.name;
    }
}

TEST_F(BotTriggerRulesTest, TheDelayGrowsWithInaccuracy)
{
    // The longest possible delay is Delay + (1 - accuracy) x 10 x DelayRandomSize. At accuracy 0.5
    // that is 0.5 + 0.5 x 10 x 0.2 = 1.5 s.
    data.Delay = 0.5f;
    data.DelayRandomSize = 0.2f;
    struct Case
    {
        float accuracy;
        float low, high;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 0.5f}, // exactly the delay
        {0.0f, 0.5f, 2.5f}, // up to delay + 10 x random size
        {0.5f, 0.5f, 1.5f},
    };
    for (const Case& c : cases)
    {
        rules.Clear();
        Platform::Random random(5);
        float longest = 0.0f;
        for (int i = 0; i < 500; ++i)
        {
            const auto fire =
                rules.Evaluate(BotTriggerAction::Jump, i, data, {BotDifficultyType::All, 0.0f, c.accuracy}, 0,
                               kTickRate, random);
            // Ends the test before an empty result is dereferenced. Probability stays at its
            // default, which must let every try through.
            ASSERT_TRUE(fire.has_value());
            EXPECT_GE(fire->delaySeconds, c.low);
            EXPECT_LE(fire->delaySeconds, c.high);
            // Kept for the check after the loop, which wants the longest delay in the top 5 % of
            // the range: at accuracy 0 at least 2.5 - 2.0 x 0.05 = 2.4 s.
            longest = std::max(longest, fire->delaySeconds);
        }
        // The spread is used, not just its lower end.
        EXPECT_GE(longest, c.high - (c.high - c.low) * 0.05f) << c.accuracy;
    }
}

TEST_F(BotTriggerRulesTest, TheSameSeedGivesTheSameDecisions)
{
    data.Probability = 0.5f;
    data.DelayRandomSize = 1.0f;
    // Each run has its own rules and random source, so nothing but the seed differs between runs.
    // A dropped try leaves a dash, so the trace compares which tries fired as well as their
    // delays.
    auto run = [&](int seed)
    {
        BotTriggerRules fresh;
        Platform::Random random(seed);
        std::string trace;
        for (int i = 0; i < 64; ++i)
        {
            const auto fire = fresh.Evaluate(BotTriggerAction::Jump, i, data,
                                             {BotDifficultyType::All, 0.5f, 0.3f}, 0, kTickRate, random);
            trace += fire ? std::to_string(fire->delaySeconds) + ";" : "-;";
        }
        return trace;
    };
    EXPECT_EQ(run(9), run(9));
    EXPECT_NE(run(9), run(10));
}

} // namespace
} // namespace Vantrel::Engine::Testing
