// The touch joystick driven by real pointer events on an overlay canvas: its value per axis switch and
// range, its value events, its pointer events, the pressed opacity of its group and the end of a drag.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/toolkit/TouchJoystick.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

// A stick that reports its value every frame, as the game's sticks do.
class ReportingStick final : public Cloneable<ReportingStick, TouchJoystick>
{
protected:
    void Update() override
    {
        RaiseValueEvents();
        HandleOpacity();
    }
};

// Sets up a 300 by 300 stick area with a 60 by 60 knob and collects what each event reports. The
// tests move a simulated mouse and step frames, so values come in through the same pointer path as
// in play.
class TouchJoystickTest : public UiTest
{
protected:
    void SetUp() override
    {
        GameObject& area = UIFactory::CreateObject("Stick", &Root());
        UIFactory::RectOf(area).SetSizeDelta({300, 300});
        area.AddComponent<Image>();
        group = &area.AddComponent<CanvasGroup>();
        // The resting opacity, which must come back after a release. It differs from the pressed
        // 0.9, so both changes can be seen.
        group->SetAlpha(0.2f);
        GameObject& knob = UIFactory::CreateObject("Knob", &area.transform());
        UIFactory::RectOf(knob).SetSizeDelta({60, 60});
        stick = &area.AddComponent<ReportingStick>();
        stick->SetKnob(&knob.transform());
        // A drag of this length gives a value of 1, so a drag of 60 reads as 0.6.
        stick->MaxRange = 100.0f;
        stick->PressedOpacity = 0.9f;
        stick->SetOpacityGroup(group);
        stick->ValueEvent().Subscribe([this](Vector2 v) { values.push_back(v); });
        stick->MagnitudeEvent().Subscribe([this](float m) { magnitudes.push_back(m); });
        stick->NormalizedValueEvent().Subscribe([this](Vector2 v) { normalized.push_back(v); });
        stick->PointerDownEvent().Subscribe([this] { ++downs; });
        stick->DragEvent().Subscribe([this] { ++drags; });
        stick->PointerUpEvent().Subscribe([this] { ++ups; });
        // Runs a frame with the finished setup before the centre is measured, as the drags start
        // from that point.
        Step();
        centre = ScreenCenter(area);
    }

    // Presses at the centre and drags by `offset`, without releasing.
    void PressAndDrag(Vector2 offset)
    {
        input.MoveMouse(centre);
        input.PressMouseButton(0);
        Step();
        // Moves in four parts with a frame for each, so the stick sees a continuing drag and not
        // one jump. An offset of 60 goes through 15, 30, 45 and 60.
        for (int i = 1; i <= 4; ++i)
        {
            input.MoveMouse(centre + offset * (static_cast<float>(i) / 4.0f));
            Step();
        }
    }

    ReportingStick* stick = nullptr;
    CanvasGroup* group = nullptr;
    Vector2 centre;
    std::vector<Vector2> values;
    std::vector<Vector2> normalized;
    std::vector<float> magnitudes;
    int downs = 0;
    int drags = 0;
    int ups = 0;
};

struct StickCase
{
    const char* name;
    bool horizontal;
    bool vertical;
    Vector2 drag;
    Vector2 value;
};

// Each axis is the drag divided by the range of 100: (60, 30) gives (0.6, 0.3). A drag of 300 is
// held at 1, and an axis that is switched off stays at 0 however far the pointer goes.
TEST_F(TouchJoystickTest, TheValueFollowsTheDragPerAxisSwitchWithinItsRange)
{
    const StickCase cases[] = {
        {"both axes", true, true, {60, 30}, {0.6f, 0.3f}},
        {"horizontal off", false, true, {60, 30}, {0.0f, 0.3f}},
        {"vertical off", true, false, {60, 30}, {0.6f, 0.0f}},
        {"beyond the range", true, true, {300, 0}, {1.0f, 0.0f}},
        {"beyond the range on one axis", true, false, {0, 300}, {0.0f, 0.0f}},
    };
    for (const StickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        stick->Horizontal = c.horizontal;
        stick->Vertical = c.vertical;
        // Emptied for each case, so the check below proves that this drag raised events and not an
        // earlier one.
        values.clear();
        PressAndDrag(c.drag);
        EXPECT_NEAR(stick->Value().x, c.value.x, 0.02f);
        EXPECT_NEAR(stick->Value().y, c.value.y, 0.02f);
        ASSERT_FALSE(values.empty());
        EXPECT_NEAR(values.back().x, c.value.x, 0.02f);
        EXPECT_NEAR(values.back().y, c.value.y, 0.02f);
        // For a value of (0.6, 0.3) this is about 0.67.
        EXPECT_NEAR(magnitudes.back(), std::hypot(c.value.x, c.value.y), 0.02f);
        // A zero vector has no direction to scale to length 1, so the normalized event must then
        // report zero.
        if (magnitudes.back() > 0.0f)
        {
            EXPECT_NEAR(normalized.back().Magnitude(), 1.0f, 1e-4f);
        }
        else
        {
            EXPECT_EQ(normalized.back(), Vector2{});
        }
        // Ends the drag, so that the next case begins with a press of its own at the centre.
        input.ReleaseMouseButton(0);
        Step();
        EXPECT_EQ(stick->Value(), Vector2{});
    }
}

TEST_F(TouchJoystickTest, APressShowsThePressedOpacityAndTheEndOfTheDragReturnsTheKnob)
{
    // Read before the press, as the place the knob must return to.
    const Vector3 neutral = stick->NeutralPosition();
    PressAndDrag({40, -20});
    EXPECT_EQ(downs, 1);
    EXPECT_GE(drags, 1);
    EXPECT_EQ(ups, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.9f);
    // The drag is about 44.7 long and within the range, so 30 is a clear sign that the knob
    // followed.
    EXPECT_GT((stick->Knob()->Position() - neutral).Magnitude(), 30.0f);
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(ups, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    EXPECT_LT((stick->Knob()->Position() - neutral).Magnitude(), 1e-3f);
    EXPECT_EQ(stick->Value(), Vector2{});
    // With both axes off nothing is reported.
    stick->Horizontal = false;
    stick->Vertical = false;
    values.clear();
    // Update still calls RaiseValueEvents each frame during this drag, so the empty list shows
    // that the call itself holds back when neither axis is on.
    PressAndDrag({40, 0});
    EXPECT_TRUE(values.empty());
    input.ReleaseMouseButton(0);
    Step();
}

} // namespace
