// Where the off-screen arrow sits for a direction, over landscape, portrait and scaled screens.

#include "levelobjects/presentation/IndicatorEdgePoint.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

TEST(IndicatorEdgePointTest, TheRayLeavesTheScreenOnTheEdgeItsAngleMeets)
{
    struct Case
    {
        float Angle;
        float Width;
        float Height;
        Platform::Vector2 Scale;
        Platform::Vector2 Expected;
    };
    const Case cases[] = {
        // 16:9 landscape: right, left, top and bottom centres.
        {0.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {816.0f, 0.0f}},
        {180.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {-816.0f, 0.0f}},
        {-180.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {-816.0f, 0.0f}},
        {90.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {0.0f, 459.0f}},
        {-90.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {0.0f, -459.0f}},
        // tan 30 = 0.577 is not below 1080 / 1920 = 0.5625: the top edge.
        {30.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {795.01f, 459.0f}},
        // tan 20 = 0.364: the right edge.
        {20.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {816.0f, 297.0f}},
        // Lower left, through the bottom edge.
        {-150.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {-795.01f, -459.0f}},
        // Upper left, through the left edge.
        {160.0f, 1920.0f, 1080.0f, {1.0f, 1.0f}, {-816.0f, 297.0f}},
        // Portrait: 30, 60 and 120 degrees meet the side edges (|tan| below 16 / 9), 70 degrees the top.
        {30.0f, 1080.0f, 1920.0f, {1.0f, 1.0f}, {459.0f, 265.0f}},
        {120.0f, 1080.0f, 1920.0f, {1.0f, 1.0f}, {-459.0f, 795.01f}},
        {60.0f, 1080.0f, 1920.0f, {1.0f, 1.0f}, {459.0f, 795.01f}},
        {70.0f, 1080.0f, 1920.0f, {1.0f, 1.0f}, {297.0f, 816.0f}},
        // A canvas scaled by 2 across and 0.5 up: the side edges in x units, the top and bottom in y units.
        {0.0f, 1920.0f, 1080.0f, {2.0f, 0.5f}, {408.0f, 0.0f}},
        {90.0f, 1920.0f, 1080.0f, {2.0f, 0.5f}, {0.0f, 918.0f}},
        {20.0f, 1920.0f, 1080.0f, {2.0f, 0.5f}, {408.0f, 148.5f}},
    };
    for (const Case& c : cases)
    {
        const Platform::Vector2 point = IndicatorEdgePoint::For(c.Angle, c.Width, c.Height, c.Scale);
        EXPECT_NEAR(point.x, c.Expected.x, 0.5f) << c.Angle << " on " << c.Width << "x" << c.Height;
        EXPECT_NEAR(point.y, c.Expected.y, 0.5f) << c.Angle << " on " << c.Width << "x" << c.Height;
    }
}

TEST(IndicatorEdgePointTest, TheAngleIsCountedCounterClockwiseFromPlusX)
{
    struct Case
    {
        Platform::Vector2 Direction;
        float Expected;
    };
    for (const Case& c :
         {Case{{3.0f, 0.0f}, 0.0f}, Case{{-2.0f, 0.0f}, 180.0f}, Case{{1.0f, 1.0f}, 45.0f},
          Case{{0.0f, -2.0f}, -90.0f}, Case{{0.0f, 0.0f}, 0.0f}, Case{{-1.0f, -1.0f}, -135.0f}})
    {
        EXPECT_NEAR(IndicatorEdgePoint::AngleOf(c.Direction), c.Expected, 1e-4f)
            << c.Direction.x << "," << c.Direction.y;
        // The length of the direction does not matter.
        EXPECT_NEAR(IndicatorEdgePoint::AngleOf(c.Direction * 7.0f), c.Expected, 1e-4f);
    }
}

} // namespace
} // namespace Vantrel::Engine
