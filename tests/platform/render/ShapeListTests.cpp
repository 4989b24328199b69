/*
 * Checks the per-frame list of debug shapes and the points they expand to. The list is made on
 * demand for an engine by Of; the Draw calls check their input and append records, and
 * Engine::Step moves on to the next frame. Old shapes are dropped by the first record of a new
 * frame, not by the step itself. Points is a static function that turns one Shape into an outline
 * or fan without an engine.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/ShapeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Vantrel::Platform
{
namespace
{

// Stands for any coordinate or angle that is not finite; NaN fails ordinary range comparisons, so
// it needs a check of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ShapeListTest, RecordsTheFramesCirclesLinesAndArcsInOrderAndDropsThemInTheNextFrameThatRecords)
{
    Engine engine;
    EXPECT_EQ(ShapeList::Find(engine), nullptr) << "nothing recorded, nothing made";
    ShapeList& shapes = ShapeList::Of(engine);
    shapes.DrawCircle({1, 2, 0}, {0, 0, 1}, 2.0f, Color(0, 1, 1, 1), 1.0f);
    shapes.DrawLine({1, 2, 0}, {3, 2, 0}, Color(1, 0, 0, 1));
    // The edge vector (-2, 0, 0) has length 2 and is stored as (-1, 0, 0), so its length does not
    // affect the radius, which is passed separately.
    shapes.DrawSolidArc({1, 2, 0}, {0, 0, 1}, {-2, 0, 0}, 15.0f, 2.0f, Color(0, 1, 0, 1));
    ASSERT_EQ(shapes.Shapes().size(), 3u);
    EXPECT_EQ(shapes.Shapes()[0].Kind, ShapeKind::Circle);
    EXPECT_EQ(shapes.Shapes()[1].Kind, ShapeKind::Line);
    EXPECT_EQ(shapes.Shapes()[2].Kind, ShapeKind::SolidArc);
    EXPECT_EQ(shapes.Shapes()[2].From, Vector3(-1, 0, 0)) << "the arc's first edge is kept as a direction";
    EXPECT_EQ(&ShapeList::Of(engine), &shapes);

    // Stepping alone must not empty the list, so the last shapes stay available during frames that
    // draw nothing.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(shapes.Shapes().size(), 3u) << "a frame that records nothing leaves the last shapes";
    shapes.DrawLine({0, 0, 0}, {1, 1, 0}, Color(1, 1, 1, 1));
    EXPECT_EQ(shapes.Shapes().size(), 1u) << "the first record of a new frame starts a new list";
}

TEST(ShapeListTest, AWireBoxIsTheLinesOfItsEdges)
{
    Engine engine;
    ShapeList& shapes = ShapeList::Of(engine);
    // Centre (1, 2, 0) and size (4, 2, 0) give half sizes 2 and 1, so x runs from -1 to 3 and y
    // from 1 to 3. With no depth the front and back faces coincide, and 4 edges are recorded
    // instead of 12.
    shapes.DrawWireBox({1, 2, 0}, {4, 2, 0}, Quaternion::Identity(), Color(1, 0, 0, 1), 3.0f);
    ASSERT_EQ(shapes.Shapes().size(), 4u) << "a box without depth is its rectangle";
    const Vector3 corners[] = {{-1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {-1, 3, 0}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(shapes.Shapes()[i].Kind, ShapeKind::Line);
        EXPECT_EQ(shapes.Shapes()[i].Start, corners[i]) << i;
        // The modulo joins the fourth edge back to the first corner, so the rectangle closes.
        EXPECT_EQ(shapes.Shapes()[i].End, corners[(i + 1) % 4]) << i;
        EXPECT_EQ(shapes.Shapes()[i].LineWidth, 3.0f);
    }
    // Without this step the cube's 12 edges would be added to the rectangle's 4.
    engine.Step(1.0f / 60.0f);
    // A quarter turn about z maps the cube onto itself, so every edge still has length 2 and
    // starts at x = 1 or -1. The tolerances absorb the rounding of the rotation.
    shapes.DrawWireBox({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 0, 90), Color(1, 1, 1, 1));
    ASSERT_EQ(shapes.Shapes().size(), 12u);
    for (const Shape& edge : shapes.Shapes())
    {
        const Vector3 d = edge.End - edge.Start;
        EXPECT_NEAR(d.Magnitude(), 2.0f, 1e-4f) << "every edge of a cube of side 2";
        EXPECT_NEAR(std::abs(edge.Start.x), 1.0f, 1e-4f);
    }
    engine.Step(1.0f / 60.0f);
    // This line starts the new frame's list, dropping the cube's edges. The three boxes after it
    // must add nothing, so exactly one shape is left.
    shapes.DrawLine({0, 0, 0}, {1, 0, 0}, Color(1, 1, 1, 1));
    shapes.DrawWireBox({0, 0, 0}, {-1, 1, 1}, Quaternion::Identity(), Color(1, 1, 1, 1));
    shapes.DrawWireBox({kNaN, 0, 0}, {1, 1, 1}, Quaternion::Identity(), Color(1, 1, 1, 1));
    shapes.DrawWireBox({0, 0, 0}, {1, 1, 1}, Quaternion(kNaN, 0, 0, 1), Color(1, 1, 1, 1));
    EXPECT_EQ(shapes.Shapes().size(), 1u) << "a negative size or values that are not finite record nothing";
}

TEST(ShapeListTest, RefusesShapesWithoutSizeOrWithValuesThatAreNotFinite)
{
    Engine engine;
    ShapeList& shapes = ShapeList::Of(engine);
    // The refused cases in turn: zero and negative radius, a NaN centre, a NaN end point, an arc
    // whose first edge has no length and so no direction, a NaN angle and an infinite radius.
    shapes.DrawCircle({0, 0, 0}, {0, 0, 1}, 0.0f, Color());
    shapes.DrawCircle({0, 0, 0}, {0, 0, 1}, -1.0f, Color());
    shapes.DrawCircle({kNaN, 0, 0}, {0, 0, 1}, 1.0f, Color());
    shapes.DrawLine({0, kNaN, 0}, {1, 0, 0}, Color());
    shapes.DrawSolidArc({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, 30.0f, 1.0f, Color());
    shapes.DrawSolidArc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, kNaN, 1.0f, Color());
    shapes.DrawSolidArc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 30.0f, std::numeric_limits<float>::infinity(),
                        Color());
    EXPECT_TRUE(shapes.Shapes().empty());
}

TEST(ShapeListTest, PointsLieOnTheCircleAndTheArcTurnsByItsSignedAngleAboutTheNormal)
{
    Shape circle;
    circle.Kind = ShapeKind::Circle;
    circle.Center = {1, 2, 0};
    circle.Normal = {0, 0, 1};
    circle.Radius = 2.0f;
    const auto ring = ShapeList::Points(circle);
    // One point more than there are segments, because the first point is repeated at the end to
    // close the outline.
    ASSERT_EQ(ring.size(), static_cast<std::size_t>(ShapeList::kCircleSegments) + 1);
    EXPECT_EQ(ring.front(), ring.back()) << "the outline closes";
    for (const Vector3& p : ring)
    {
        EXPECT_NEAR((p - circle.Center).Magnitude(), 2.0f, 1e-4f);
        EXPECT_NEAR(p.z, 0.0f, 1e-5f) << "in the plane of the normal";
    }

    // All arcs start at (1, 0, 0) and turn about +z. 90 degrees ends at (0, 1, 0) and -90 at (0,
    // -1, 0), so the sign sets the direction; 15 degrees ends at (cos 15, sin 15), about (0.966,
    // 0.259).
    const struct
    {
        float angle;
        Vector3 last;
    } arcs[] = {
        {90.0f, {0, 1, 0}}, {-90.0f, {0, -1, 0}}, {180.0f, {-1, 0, 0}}, {15.0f, {0.9659258f, 0.258819f, 0}}};
    for (const auto& c : arcs)
    {
        // The centre is left at its default, which the check on the fan's first point expects to
        // be the origin.
        Shape arc;
        arc.Kind = ShapeKind::SolidArc;
        arc.Normal = {0, 0, 1};
        arc.Radius = 1.0f;
        arc.From = {1, 0, 0};
        arc.Angle = c.angle;
        const auto fan = ShapeList::Points(arc);
        // The centre and at least two rim points, the least that makes a triangle.
        ASSERT_GE(fan.size(), 3u);
        EXPECT_EQ(fan.front(), Vector3()) << "a fan starts at the centre";
        EXPECT_NEAR(fan[1].x, 1.0f, 1e-5f);
        EXPECT_NEAR(fan.back().x, c.last.x, 1e-4f) << c.angle;
        EXPECT_NEAR(fan.back().y, c.last.y, 1e-4f) << c.angle;
    }
}

} // namespace
} // namespace Vantrel::Platform
