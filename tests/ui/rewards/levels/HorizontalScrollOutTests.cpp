// The scroll-out events of a horizontal track view, dragged through the event system: only a drag that
// began past an end and ended past the same end raises an event, and the view is put back inside after it.

#include "tests/support/ui/WidgetDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "ui/rewards/HorizontalScrollOutHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Rewards::HorizontalScrollOutHandler;

// A 200 x 200 view in the middle of the screen over content 1000 wide: 800 pixels of travel, so a
// normalised position of -0.1 is the content pulled 80 pixels right of the start.
class ScrollOutView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scroll.SetVertical(false);
        scroll.SetInertia(false);
        scroll.SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
        scroll.Content()->SetSizeDelta({800.0f, 200.0f});
        handler.SetScrollRect(&scroll);
        handler.OnScreenOutToLeft().AddListener([this] { events.push_back("left"); });
        handler.OnScreenOutToRight().AddListener([this] { events.push_back("right"); });
        Step();
    }

    void Step() { engine.Step(1.0f / 60.0f); }

    // A drag from the view's centre by dx in 50-pixel moves; the first move only begins the drag.
    void DragBy(float dx)
    {
        const Platform::Vector2 start{960.0f, 540.0f};
        driver.PressAt(start);
        const int moves = static_cast<int>(std::abs(dx) / 50.0f) + 1;
        const float step = dx >= 0 ? 50.0f : -50.0f;
        for (int i = 1; i <= moves; ++i)
        {
            driver.MovePointerTo({start.x + step * static_cast<float>(i), start.y});
        }
        driver.ReleasePointer();
    }

    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    WidgetDriver driver{engine, canvas.transform(), [this] { Step(); }};
    Platform::ScrollRect& scroll = Platform::UIFactory::CreateScrollView("Track", canvas.transform());
    HorizontalScrollOutHandler& handler = scroll.gameObject().AddComponent<HorizontalScrollOutHandler>();
    std::vector<std::string> events;
};

TEST_F(ScrollOutView, OnlyADragBegunAndEndedPastTheSameEndRaisesItsEvent)
{
    struct Case
    {
        const char* what;
        float startPosition;
        float dragX; // pointer travel: positive pulls the content right, towards and past the start
        bool putBack;
        std::vector<std::string> events;
        float endPosition;
    };
    const std::vector<Case> cases = {
        {"pulled further past the start", -0.1f, 100.0f, true, {"left"}, 0.0f},
        {"pulled further past the end", 1.1f, -100.0f, true, {"right"}, 1.0f},
        {"left past the start where it stays", -0.1f, 100.0f, false, {"left"}, -0.1f - 100.0f / 800.0f},
        {"brought back inside from past the start", -0.1f, -300.0f, true, {}, -0.1f + 300.0f / 800.0f},
        {"begun inside, ended past the start", 0.5f, 500.0f, true, {}, 0.5f - 500.0f / 800.0f},
        {"begun past the start, ended past the end", -0.1f, -1000.0f, true, {}, -0.1f + 1000.0f / 800.0f},
        {"begun past the end, through the view, ended past the start", 1.1f, 1000.0f, true, {}, 1.1f - 1.25f},
    };
    for (const Case& c : cases)
    {
        events.clear();
        handler.SetInitializeScrollWhenScrollOut(c.putBack);
        handler.SetNormalizedPosition(c.startPosition);
        Step();
        ASSERT_NEAR(handler.NormalizedPosition(), c.startPosition, 1e-4f) << c.what;
        EXPECT_EQ(handler.IsScrollingToEndPosition(), c.startPosition < 0.0f || c.startPosition > 1.0f);
        DragBy(c.dragX);
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_NEAR(handler.NormalizedPosition(), c.endPosition, 1e-4f) << c.what;
        if (!c.events.empty() && c.putBack)
        {
            EXPECT_EQ(scroll.Velocity(), Platform::Vector2::Zero()) << c.what;
        }
    }
}

TEST_F(ScrollOutView, AViewNoLongerWatchedRaisesNothing)
{
    handler.SetScrollRect(nullptr);
    scroll.SetHorizontalNormalizedPosition(-0.1f);
    Step();
    DragBy(100.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(handler.NormalizedPosition(), 0.0f);
    EXPECT_FALSE(handler.IsScrollingToEndPosition());
}

TEST_F(ScrollOutView, ACopiedViewsHandlerWatchesTheCopy)
{
    Platform::GameObject& copy = Platform::Object::Instantiate(scroll.gameObject(), &canvas.transform());
    auto* copiedHandler = copy.GetComponent<HorizontalScrollOutHandler>();
    auto* copiedScroll = copy.GetComponent<Platform::ScrollRect>();
    ASSERT_NE(copiedHandler, nullptr);
    ASSERT_NE(copiedScroll, nullptr);
    copiedScroll->SetHorizontalNormalizedPosition(-0.1f);
    Step();
    EXPECT_TRUE(copiedHandler->IsScrollingToEndPosition());
    EXPECT_FALSE(handler.IsScrollingToEndPosition());
    scroll.gameObject().SetActive(false); // the original out of the way of the pointer
    DragBy(100.0f);
    EXPECT_EQ(events, std::vector<std::string>{}) << "the copy's events have listeners of their own";
    EXPECT_NEAR(copiedHandler->NormalizedPosition(), 0.0f, 1e-4f) << "put back inside after the scroll-out";
}

} // namespace
} // namespace Vantrel::Testing
