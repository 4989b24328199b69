/*
 * Drives a scroll view with simulated mouse input and frame steps, then checks where its content
 * comes to rest. A test picks a movement type, moves, presses or scrolls the mouse, and calls Step
 * so that the input and the scrolling take effect before it reads Y(), the velocity or the
 * normalised position. Content 1000 high in a view 200 high can travel 800 units: Y is 0 at the
 * top and 800 at the bottom, while the vertical normalised position runs the other way, from 1 to
 * 0.
 */
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"

#include "AllocationCounter.h"

#include <cmath>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

// Records where a drag ended relative to where the pointer went down, as a pager would.
class EndDragProbe : public Cloneable<EndDragProbe>, public IEndDragHandler
{
public:
    void OnEndDrag(PointerEventData& eventData) override
    {
        ++ends;
        // The distance counts from the press, not from the later frame in which the drag began, so
        // it exceeds the distance the content moved.
        delta = eventData.Position() - eventData.PressPosition();
    }
    int ends = 0;
    Vector2 delta;
};

class ScrollRectTest : public UiTest
{
protected:
    // A 200 x 200 view centred on the screen (x 860..1060, y 440..640) over content 1000 high.
    ScrollRect& scroll = UIFactory::CreateScrollView("List", Root());
    // Initialised from scroll, so it has to stay declared after it.
    RectTransform& content = *scroll.Content();
    std::vector<Vector2> reported;

    void SetUp() override
    {
        content.SetSizeDelta({0, 1000});
        scroll.SetHorizontal(false);
        // Room for the reports up front keeps push_back in the listener from allocating, which
        // would otherwise count against the test that expects no allocations.
        reported.reserve(1024);
        scroll.OnValueChanged().AddListener([this](Vector2 v) { reported.push_back(v); });
        // The first frame may report values while the view settles; they are cleared so that a
        // test sees just the reports it caused.
        Step();
        reported.clear();
    }
    float Y() const { return content.AnchoredPosition().y; }
    void Frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i)
        {
            Step(dt);
        }
    }
};

TEST_F(ScrollRectTest, DragMovesTheContentFromWhereTheDragBegan)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // Without inertia the content stays where the drag left it, so exact positions can be compared
    // after the release.
    scroll.SetInertia(false);
    // 50 pixels per frame upwards; the drag begins at the first move, so 150 of the 200 move the content.
    Drag({960, 540}, {960, 740}, 4);
    EXPECT_FLOAT_EQ(Y(), 150.0f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.0f);
    ASSERT_FALSE(reported.empty());
    // 150 of the 800 units of travel are scrolled: 1 - 150 / 800 = 0.8125.
    EXPECT_NEAR(reported.back().y, 1.0f - 150.0f / 800.0f, 1e-5f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.8125f, 1e-5f);
}

TEST_F(ScrollRectTest, ClampedContentStaysInsideTheView)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({960, 540}, {960, 340}, 4); // pulling down at the top
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    Drag({960, 440}, {960, 740}, 3); // pushing up at the bottom
    // Inertia is still on here, so these frames check that movement left over from the release
    // cannot carry the content past the end.
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
}

TEST_F(ScrollRectTest, ElasticPullResistsAndSpringsBack)
{
    scroll.SetMovementType(ScrollRect::MovementType::Elastic);
    // The mouse is driven by hand because the stretched position has to be read while the button
    // is still down. Each event gets its own frame, so press, start of drag and pull arrive
    // separately.
    input.MoveMouse({960, 540});
    input.PressMouseButton(0);
    Step();
    input.MoveMouse({960, 520}); // begin the drag
    Step();
    input.MoveMouse({960, 420}); // pull 100 down past the top
    Step();
    // Rubber: (1 - 1 / (100 * 0.55 / 200 + 1)) * 200 = 43.137...
    EXPECT_NEAR(Y(), -(1.0f - 1.0f / (100.0f * 0.55f / 200.0f + 1.0f)) * 200.0f, 1e-3f);
    EXPECT_NEAR(Y(), -ScrollRect::RubberDelta(100, 200), 1e-3f);
    input.ReleaseMouseButton(0);
    Step();
    // Taken after the release frame, in which the spring may already have moved the content; the
    // next frames must raise Y further towards 0.
    const float released = Y();
    Frames(5);
    EXPECT_GT(Y(), released) << "springing back";
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    // The velocity has to end at exactly zero, not merely near it, so the spring comes to a real
    // stop.
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecelerates)
{
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    Drag({960, 440}, {960, 640}, 4);
    const float afterRelease = Y();
    const float velocity = scroll.Velocity().y;
    EXPECT_GT(velocity, 0.0f);
    Step();
    // One frame: velocity * 0.135^(1/60), moved by velocity * dt.
    const float decayed = velocity * std::pow(0.135f, 1.0f / 60.0f);
    EXPECT_NEAR(scroll.Velocity().y, decayed, 1e-2f);
    // The decay comes first and the move uses the decayed velocity; moving before decaying would
    // give a slightly larger step.
    EXPECT_NEAR(Y(), afterRelease + decayed / 60.0f, 1e-2f);
    Frames(10);
    EXPECT_GT(Y(), afterRelease + decayed / 60.0f);

    scroll.StopMovement();
    const float stopped = Y();
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), stopped);
    // A press stops inertia too (the potential drag clears the velocity).
    scroll.SetVelocity({0, 500});
    input.MoveMouse({960, 540});
    input.PressMouseButton(0);
    Step();
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
    input.ReleaseMouseButton(0);
    Step();
}

TEST_F(ScrollRectTest, InertiaStopsBelowOneUnitPerSecond)
{
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll.SetVelocity({0, 1.2f});
    Step(0.5f); // 1.2 * 0.135^0.5 = 0.44 < 1
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
    // With inertia off, even a velocity set from code is dropped within one frame.
    scroll.SetInertia(false);
    scroll.SetVelocity({0, 100});
    Step();
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity)
{
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetScrollSensitivity(40);
    input.MoveMouse({960, 540});
    input.ScrollMouse({0, -1}); // one step towards the user: down the list
    Step();
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    // Three steps up ask for 40 - 3 * 40 = -80, which the clamp turns into 0.
    input.ScrollMouse({0, 3});
    Step();
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "clamped at the top";
}

TEST_F(ScrollRectTest, DragOnAButtonInTheListScrollsInsteadOfClicking)
{
    Button& row = UIFactory::CreateButton("Row", content, "Row", {200, 100});
    // Anchored to the top centre and shifted down by half its height, the row, with a centred
    // pivot, covers screen y 540 to 640, so the press at 600 lands on it.
    UIFactory::RectOf(row.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    UIFactory::RectOf(row.gameObject()).SetAnchoredPosition({0, -50});
    int clicks = 0;
    row.OnClick().AddListener([&] { ++clicks; });
    // The probe sits on the scroll view's own object, so it hears the end of the drags that the
    // view handles.
    EndDragProbe& probe = scroll.gameObject().AddComponent<EndDragProbe>();
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetInertia(false);
    Click({960, 600});
    EXPECT_EQ(clicks, 1);
    Drag({960, 600}, {960, 500}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.ends, 1) << "pulling down at the top is still a drag";
    // Two moves of 60: the first begins the drag and the second scrolls, so Y ends at 60 while the
    // probe measures the full 120 from press to release.
    Drag({960, 500}, {960, 620}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.ends, 2);
    EXPECT_EQ(probe.delta, Vector2(0, 120));
    EXPECT_FLOAT_EQ(Y(), 60.0f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewCannotMove)
{
    content.SetSizeDelta({0, 150});
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({960, 540}, {960, 740}, 4);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    // With nothing to scroll the position reads 0, although long content resting at its top reads
    // 1.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, InertialScrollingAllocatesNothingOnceWarm)
{
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    // Slow decay keeps the content moving through the whole count: after 70 frames about 3000 *
    // 0.9^(70/60) = 2650 units per second remain.
    scroll.SetDecelerationRate(0.9f);
    scroll.SetVelocity({0, 3000});
    // Warm-up frames, so that buffers filled on first use are not counted.
    Frames(10);
    const long before = Testing::AllocationCount();
    Testing::TraceAllocations(true); // a failure prints where the allocation came from
    Frames(60);
    Testing::TraceAllocations(false);
    const long after = Testing::AllocationCount();
    // Guards the zero below: a view that had stopped would allocate nothing and prove nothing.
    EXPECT_GT(scroll.Velocity().y, 0.0f) << "still moving";
    EXPECT_EQ(after - before, 0) << "allocations during 60 frames of scrolling";
}

} // namespace
} // namespace Vantrel::Platform
