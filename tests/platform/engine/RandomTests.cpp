/*
 * Fixes the exact draws of the random source for given seeds and checks the rules around them:
 * bounds, restarting from a seed, saving and restoring the state, and one source per engine. Draws
 * move the state on, so the order and kind of calls matter as much as the seed.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Vantrel::Platform;

// The expected words come from an independent model of xoshiro128** seeded through SplitMix64; a change
// here changes every gameplay draw of every peer.
TEST(RandomTest, SeedsGiveFixedSequences)
{
    struct Case
    {
        std::int32_t seed;
        std::vector<std::uint32_t> words;
    };
    const Case cases[] = {
        {0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
        {42, {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u}},
        {-7, {0x64c99186u, 0x5a734a69u, 0x1e69f3bfu, 0x61629095u}},
    };
    for (const Case& c : cases)
    {
        Random random(c.seed);
        for (std::uint32_t expected : c.words)
        {
            EXPECT_EQ(expected, random.NextUInt()) << "seed " << c.seed;
        }
    }

    Random values(42);
    // Value follows the top 24 bits of a word. The third word, 0x0105185f, gives 0x010518 = 66840,
    // and 66840 / 16777215 is about 0.00398397.
    EXPECT_FLOAT_EQ(0.41370168f, values.Value());
    EXPECT_FLOAT_EQ(0.96978730f, values.Value());
    EXPECT_FLOAT_EQ(0.0039839747f, values.Value());

    // Both sources share a seed, so each pair comes from the same draw. With reversed bounds the
    // result counts down from the first one: 4 becomes 5 - 4 = 1, and 0 becomes 5. The second
    // bound stays excluded.
    Random up(7);
    Random down(7);
    const int expectedUp[] = {4, 3, 6, 8, 4, 2, 7, 0};
    const int expectedDown[] = {1, 2, -1, -3, 1, 3, -2, 5};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(expectedUp[i], up.Range(0, 10)) << i;
        EXPECT_EQ(expectedDown[i], down.Range(5, -5)) << i;
    }
}

TEST(RandomTest, InitStateRestartsTheSequence)
{
    Random random(3);
    const float first = random.Value();
    // Moves the state further on, so the match below has to come from InitState.
    random.Value();
    random.InitState(3);
    EXPECT_EQ(first, random.Value());
    random.InitState(4);
    EXPECT_NE(first, random.Value());
}

TEST(RandomTest, RangesKeepTheirBounds)
{
    Random random(11);
    bool sawMin = false;
    bool sawLast = false;
    for (int i = 0; i < 20000; ++i)
    {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);

        const float f = random.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        const float reversed = random.Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);

        const int n = random.Range(1, 4);
        ASSERT_GE(n, 1);
        ASSERT_LT(n, 4);
        // The integer range leaves out its second bound, so 1 and 3 are its ends; both must turn
        // up.
        sawMin = sawMin || n == 1;
        sawLast = sawLast || n == 3;

        const Vector2 p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawLast);

    // Equal bounds return the bound itself, although an integer range otherwise leaves out the
    // second one.
    EXPECT_EQ(5, random.Range(5, 5));
    EXPECT_EQ(1, random.Range(1, 2));
    EXPECT_EQ(2.0f, random.Range(2.0f, 2.0f));
    // The widest integer range does not overflow.
    const int wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, SavedStateReplaysTheDraws)
{
    Random random(99);
    // One draw first, so the saved state is not simply the seeded one.
    random.Range(0, 100);
    const RandomState saved = random.State();
    std::vector<float> first;
    for (int i = 0; i < 16; ++i)
    {
        first.push_back(random.Range(0.0f, 10.0f));
        first.push_back(static_cast<float>(random.Range(0, 1000)));
        first.push_back(random.InsideUnitCircle().x);
    }
    random.SetState(saved);
    // The replay must make the same three calls in the same order as the recording, hence the step
    // of 3.
    for (std::size_t i = 0; i < first.size(); i += 3)
    {
        EXPECT_EQ(first[i], random.Range(0.0f, 10.0f));
        EXPECT_EQ(first[i + 1], static_cast<float>(random.Range(0, 1000)));
        EXPECT_EQ(first[i + 2], random.InsideUnitCircle().x);
    }

    const RandomState before = random.State();
    // A refused state must leave the current one as it was.
    EXPECT_THROW(random.SetState(RandomState{}), std::invalid_argument);
    EXPECT_EQ(before, random.State());
}

TEST(RandomTest, EachEngineHasItsOwnSource)
{
    Engine a;
    Engine b;
    Random& ra = Random::Of(a);
    EXPECT_EQ(&ra, &Random::Of(a));
    EXPECT_NE(&ra, &Random::Of(b));
    ra.InitState(5);
    Random::Of(b).InitState(5);
    ra.Value();
    // Drawing from one engine's source leaves the other's where it was.
    EXPECT_EQ(Random(5).Value(), Random::Of(b).Value());
}
