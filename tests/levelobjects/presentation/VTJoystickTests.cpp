// The match sticks driven by real pointer input through the UI event system: press, drag, the cancel area
// and release, as raised on the event bus.

#include "levelobjects/presentation/VTJoystick.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFactory.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::Vector2;
using Event = VTJoystickEvent::E;

// One raised event's fields, copied out so a test can read them after the call that delivered
// them.
struct Seen
{
    VTJoystickEvent::Type Stick;
    Event What;
    Vector2 Value;
    bool ShouldCancel;
};

// Listens on the bus for exactly its own lifetime: the constructor registers it and the destructor
// takes it off again. Events are kept in the order they are raised.
class JoystickEvents : public Platform::EventListener<VTJoystickEvent>
{
public:
    JoystickEvents() { Platform::EventBus::Register<VTJoystickEvent>(*this); }
    ~JoystickEvents() override { Platform::EventBus::Unregister<VTJoystickEvent>(*this); }
    void OnEvent(const VTJoystickEvent& e) override
    {
        seen.push_back({e.JoystickType, e.EventType, e.Value, e.ShouldCancel});
    }
    // Drops the values and keeps the order, so a whole gesture can be compared with one list.
    std::vector<Event> Kinds() const
    {
        std::vector<Event> kinds;
        for (const Seen& s : seen)
        {
            kinds.push_back(s.What);
        }
        return kinds;
    }

    // Tests clear this between gestures to look at the next one alone.
    std::vector<Seen> seen;
};

// A skill stick of 200 x 200 pixels at the screen's centre with a knob reaching 100 pixels, and a cancel
// area 400 pixels to its right.
class VTJoystickTest : public Platform::Testing::UiTest
{
protected:
    VTJoystickTest()
    {
        Platform::Image& pad = Platform::UIFactory::CreateImage("SkillStick", Root(), {200.0f, 200.0f});
        Platform::Image& knob = Platform::UIFactory::CreateImage("Knob", pad.transform(), {60.0f, 60.0f});
        // The knob lies over the pad's centre, so it is taken out of the raycast to let a press
        // there reach the pad.
        knob.SetRaycastTarget(false);
        Platform::Image& cancel = Platform::UIFactory::CreateImage("Cancel", Root(), {80.0f, 80.0f});
        cancel.SetRaycastTarget(false);
        // Its centre is at x = 1360 and it is 80 pixels wide, so it spans 1320 to 1400. A pointer
        // 390 pixels right of the centre (1350) is inside it, one 150 pixels right (1110) is not.
        cancel.transform().SetPosition({center.x + 400.0f, center.y, 0.0f});
        cancelArea = &cancel.gameObject();
        // Hidden at first, so that finding it active after a press shows that the stick turned it
        // on.
        cancelArea->SetActive(false);

        stick = &pad.gameObject().AddComponent<VTJoystick>();
        stick->SetType(VTJoystickEvent::Type::Skill);
        stick->SetKnob(&knob.transform());
        stick->SetCancelArea(cancelArea);
        stick->MaxRange = 100.0f;
        knobTransform = &knob.transform();
        Step();
    }

    // The pointer moves before the button goes down, within one frame, so the press is seen at the
    // new place.
    void Press(const Vector2& at)
    {
        input.MoveMouse(at);
        input.PressMouseButton(0);
        Step();
    }
    void MoveTo(const Vector2& to)
    {
        input.MoveMouse(to);
        Step();
    }
    // The pointer stays where the last move left it, which makes that the place of release.
    void Release()
    {
        input.ReleaseMouseButton(0);
        Step();
    }

    const Vector2 center{960.0f, 540.0f};
    JoystickEvents events;
    VTJoystick* stick = nullptr;
    Platform::Transform* knobTransform = nullptr;
    Platform::GameObject* cancelArea = nullptr;
};

TEST_F(VTJoystickTest, PressDragAndReleaseRaiseTheStickAndItsValue)
{
    Press(center);
    ASSERT_EQ(events.Kinds(), std::vector<Event>{Event::Press});
    EXPECT_EQ(events.seen[0].Stick, VTJoystickEvent::Type::Skill);
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_TRUE(cancelArea->ActiveSelf()) << "the cancel area shows while the stick is held";

    MoveTo({center.x + 30.0f, center.y});
    MoveTo({center.x + 50.0f, center.y});
    // The press and at least one drag; how many drags the two moves raise is left open.
    ASSERT_GE(events.seen.size(), 2u);
    // A reference into the vector holds only until the next event is added, so it is read before
    // the pointer moves again.
    const Seen& drag = events.seen.back();
    EXPECT_EQ(drag.What, Event::Drag);
    // 50 pixels of a reach of 100 give 0.5.
    EXPECT_NEAR(drag.Value.x, 0.5f, 1e-3f);
    EXPECT_NEAR(drag.Value.y, 0.0f, 1e-3f);
    EXPECT_FALSE(drag.ShouldCancel);
    EXPECT_NEAR(knobTransform->Position().x, center.x + 50.0f, 1e-3f);

    // Past its reach the knob stops at the rim, the value at 1.
    MoveTo({center.x, center.y - 250.0f});
    EXPECT_NEAR(events.seen.back().Value.y, -1.0f, 1e-3f);
    // 540 - 100 = 440, although the pointer is at 290.
    EXPECT_NEAR(knobTransform->Position().y, center.y - 100.0f, 1e-3f);

    Release();
    const Seen& release = events.seen.back();
    EXPECT_EQ(release.What, Event::Release);
    EXPECT_NEAR(release.Value.y, -1.0f, 1e-3f) << "the release carries the value it was let go at";
    EXPECT_FALSE(release.ShouldCancel);
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_FALSE(cancelArea->ActiveSelf());
    EXPECT_NEAR(knobTransform->Position().x, center.x, 1e-3f) << "the knob returns to its centre";
    // The stick's own value is back at zero by now, while the release event still held -1: the
    // event takes the value before the reset.
    EXPECT_EQ(stick->Value().Magnitude(), 0.0f);
    const std::vector<Event> kinds = events.Kinds();
    // The drags in between did not raise a second press.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Event::Press), 1);
}

TEST_F(VTJoystickTest, ReleasingOnTheCancelAreaCancelsAndDraggingBackOutClearsIt)
{
    Press(center);
    MoveTo({center.x + 150.0f, center.y});
    // The pointer is at (1350, 545), off the area's centre on both axes, so the knob check below
    // can tell the area's centre (1360) from the pointer's place.
    MoveTo({center.x + 390.0f, center.y + 5.0f});
    const Seen& onArea = events.seen.back();
    EXPECT_EQ(onArea.What, Event::Drag);
    EXPECT_TRUE(onArea.ShouldCancel);
    EXPECT_NEAR(knobTransform->Position().x, center.x + 400.0f, 1e-3f) << "the knob sits on the cancel area";
    Release();
    EXPECT_EQ(events.seen.back().What, Event::Release);
    EXPECT_TRUE(events.seen.back().ShouldCancel);

    events.seen.clear();
    Press(center);
    MoveTo({center.x + 390.0f, center.y});
    // The stick itself reports the cancel while it is still held, not only in the event it raises.
    EXPECT_TRUE(stick->ShouldCancel());
    MoveTo({center.x + 40.0f, center.y});
    EXPECT_FALSE(events.seen.back().ShouldCancel);
    Release();
    EXPECT_FALSE(events.seen.back().ShouldCancel) << "dragging back out before the release clears the cancel";

    // A tap after a cancelled drag is not cancelled.
    Press(center);
    MoveTo({center.x + 390.0f, center.y});
    Release();
    events.seen.clear();
    Press(center);
    Release();
    // With no movement between press and release there is no drag event either. The move back from
    // the cancel area happens with the button up.
    ASSERT_EQ(events.Kinds(), (std::vector<Event>{Event::Press, Event::Release}));
    EXPECT_FALSE(events.seen.back().ShouldCancel);
}

TEST_F(VTJoystickTest, ReleasingWithoutAPressRaisesNothing)
{
    Platform::PointerEventData pointer(&eventSystem);
    pointer.SetPosition(center);
    // Calls the handler directly, as the event system would, on a stick that was not pressed.
    stick->OnPointerUp(pointer);
    EXPECT_TRUE(events.seen.empty());
    // Nor does a pointer released elsewhere on the screen.
    Press({100.0f, 100.0f});
    Release();
    EXPECT_TRUE(events.seen.empty());
}

} // namespace
} // namespace Vantrel::Engine
