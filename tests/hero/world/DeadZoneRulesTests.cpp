#include "hero/world/DeadZoneController.h"
#include "hero/world/DeadZoneSettings.h"
#include "hero/world/DeadZoneShrink.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Vector2;

// The content set's numbers: shrinking at 20 units a second to 1280 x 720, held 20 s, then 30 a second.
DeadZoneSettings ContentSettings()
{
    DeadZoneSettings s;
    s.DecreaseSpeed = 20;
    s.MinimumWidth = 1280;
    s.MinimumHeight = 720;
    s.LastPhaseStartTime = 20;
    s.LastPhaseSpeed = 30;
    return s;
}

constexpr float kTick = 1.0f / 60.0f;

struct ShrinkCase
{
    const char* name;
    std::int32_t tick; // ticks since the shrink began at tick 100
    Vector2 expected;
};

TEST(DeadZoneShrinkTest, TheRectangleShrinksPerTickToItsMinimumHoldsAndShrinksToNothing)
{
    const DeadZoneSettings settings = ContentSettings();
    DeadZoneShrink::State state;
    state.step = DeadZoneShrink::Step::DecreaseDeadZoneArea;
    state.startTick = 100;
    const float r = 1920.0f / 1080.0f;
    // The height reaches 720 after 18 s (1080 ticks); the width 1280 after (640 / r) / 20 = 18 s as well.
    const ShrinkCase cases[] = {
        {"at the start", 0, {1920, 1080}},
        {"one tick", 1, {1920 - 20 * kTick * r, 1080 - 20 * kTick}},
        {"one second", 60, {1920 - 20 * r, 1060}},
        {"ten seconds", 600, {1920 - 200 * r, 880}},
        {"at the minimum", 1080, {1280, 720}},
        {"held", 1500, {1280, 720}},
    };
    for (const ShrinkCase& c : cases)
    {
        DeadZoneShrink::Run(state, 100 + c.tick, kTick, settings);
        EXPECT_NEAR(state.mask.x, c.expected.x, 0.05f) << c.name;
        EXPECT_NEAR(state.mask.y, c.expected.y, 0.05f) << c.name;
        EXPECT_EQ(state.step, DeadZoneShrink::Step::DecreaseDeadZoneArea) << c.name;
    }
    EXPECT_EQ(state.lastPhaseStartTick, 100 + 1080);
    // 20 s after the minimum was reached the last shrink takes over.
    DeadZoneShrink::Run(state, 100 + 1080 + 1200, kTick, settings);
    EXPECT_EQ(state.step, DeadZoneShrink::Step::DecreaseDeadZoneAreaToZero);
    const ShrinkCase last[] = {
        {"last shrink begins", 1080 + 1200, {1280, 720}},
        {"one second in", 1080 + 1260, {1280 - 30 * r, 690}},
        {"ten seconds in", 1080 + 1800, {1280 - 300 * r, 420}},
    };
    for (const ShrinkCase& c : last)
    {
        DeadZoneShrink::Run(state, 100 + c.tick, kTick, settings);
        EXPECT_NEAR(state.mask.x, c.expected.x, 0.05f) << c.name;
        EXPECT_NEAR(state.mask.y, c.expected.y, 0.05f) << c.name;
    }
    // 24 s in the height is gone; the width (1280 / r / 30 = 24 s) too: the step ends at 0 x 0.
    DeadZoneShrink::Run(state, 100 + 1080 + 1200 + 1440, kTick, settings);
    EXPECT_EQ(state.mask.x, 0.0f);
    EXPECT_EQ(state.mask.y, 0.0f);
    EXPECT_EQ(state.step, DeadZoneShrink::Step::None);
}

TEST(DeadZoneShrinkTest, NothingShrinksBeforeTheStartTickAndTheGradientFollowsTheWidth)
{
    const DeadZoneSettings settings = ContentSettings();
    DeadZoneShrink::State state;
    state.step = DeadZoneShrink::Step::DecreaseDeadZoneArea;
    DeadZoneShrink::Run(state, 500, kTick, settings);
    EXPECT_EQ(state.mask, Vector2(1920, 1080));
    EXPECT_FLOAT_EQ(DeadZoneShrink::GradientTime(1920, settings), 0.0f);
    EXPECT_FLOAT_EQ(DeadZoneShrink::GradientTime(1600, settings), 0.5f);
    EXPECT_FLOAT_EQ(DeadZoneShrink::GradientTime(1280, settings), 1.0f);
    EXPECT_FLOAT_EQ(DeadZoneShrink::GradientTime(2500, settings), 0.0f);
}

struct InsideCase
{
    const char* name;
    Vector2 point;
    bool inside;
};

TEST(DeadZoneRectTest, TheBorderPlusTheOffsetCountsAsInside)
{
    // A 1000 x 600 rectangle around (960, 540) with 40 units of grace on each side, canvas scale 1.
    const Vector2 center{960, 540};
    const Vector2 mask{1000, 600};
    const Vector2 offsets{40, 40};
    const InsideCase cases[] = {
        {"the centre", {960, 540}, true},
        {"on the right border plus offset", {960 + 540, 540}, true},
        {"just past it", {960 + 540.01f, 540}, false},
        {"on the left border plus offset", {960 - 540, 540}, true},
        {"on the top border plus offset", {960, 540 + 340}, true},
        {"past the bottom", {960, 540 - 341}, false},
        {"a corner", {960 + 540, 540 - 340}, true},
    };
    for (const InsideCase& c : cases)
    {
        EXPECT_EQ(DeadZoneController::IsInside(c.point, center, {1, 1}, mask, offsets), c.inside) << c.name;
    }
    // A canvas scale of 2 doubles the bounds; a 0 x 0 rectangle keeps only the offsets.
    EXPECT_TRUE(DeadZoneController::IsInside({960 + 1080, 540}, center, {2, 2}, mask, offsets));
    EXPECT_FALSE(DeadZoneController::IsInside({960 + 41, 540}, center, {1, 1}, {0, 0}, offsets));
}

} // namespace
} // namespace Vantrel::Engine::Testing
