/*
 * Drives a page scroller through a hand-built view and checks its page number, its content
 * position and its change event. BuildPager assembles the hierarchy while it is inactive and
 * activates it last, so the components start with their settings in place. Tests then send
 * finished drags or set pages directly, and step the engine only where a glide takes time. The dot
 * indicator listens to the same change event and is tested through it as well as by direct calls.
 */
#include "framework/ui/VTPageScrollInidcator.h"
#include "framework/ui/VTPageScrollViewUI.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Vantrel::Core::UI;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::PointerEventData;
using Vantrel::Platform::RectTransform;
using Vantrel::Platform::ScrollRect;
using Vantrel::Platform::Vector2;

namespace
{

// Plain handles to the built objects, owning none of them. The indicator stays null and dots stays
// empty when no dots were asked for.
struct Pager
{
    GameObject* root = nullptr;
    VTPageScrollViewUI* pager = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    VTPageScrollInidcator* indicator = nullptr;
    std::vector<GameObject*> dots;
};

Pager BuildPager(bool vertical, int pages, float duration, bool resetOnStart = false, int dots = 0)
{
    Pager p;
    GameObject& root = GameObject::CreateWith<RectTransform>("Pager");
    // Inactive while being built, so nothing starts before viewport, content, pages and options
    // are set.
    root.SetActive(false);
    dynamic_cast<RectTransform&>(root.Transform()).SetSizeDelta(Vector2(600, 400));
    GameObject& viewport = GameObject::CreateWith<RectTransform>("Viewport", &root.Transform());
    auto& viewRect = dynamic_cast<RectTransform&>(viewport.Transform());
    // Anchors stretched to the corners with no extra size make the viewport exactly as large as
    // the root, 600 by 400.
    viewRect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
    viewRect.SetSizeDelta(Vector2::Zero());
    GameObject& content = GameObject::CreateWith<RectTransform>("Content", &viewport.Transform());
    auto& contentRect = dynamic_cast<RectTransform&>(content.Transform());
    if (vertical)
    {
        // The spacing becomes part of the page step: 400 + 20 = 420 vertically, and 600 + 20 = 620
        // horizontally.
        content.AddComponent<Vantrel::Platform::VerticalLayoutGroup>().SetSpacing(20.0f);
    }
    else
    {
        content.AddComponent<Vantrel::Platform::HorizontalLayoutGroup>().SetSpacing(20.0f);
    }
    for (int i = 0; i < pages; ++i)
    {
        GameObject::CreateWith<RectTransform>("Page" + std::to_string(i), &content.Transform());
    }
    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    // The horizontal flag is not set here; tests read it after activation.
    scroll.SetVertical(vertical);
    // The pager moves the content itself; the view must not pull it anywhere.
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll.SetInertia(false);
    auto& pager = root.AddComponent<VTPageScrollViewUI>();
    pager.SetPagingDuration(duration);
    pager.SetResetPageOnEveryStart(resetOnStart);
    p.root = &root;
    p.pager = &pager;
    p.scroll = &scroll;
    p.content = &contentRect;
    if (dots > 0)
    {
        auto& indicator = GameObject::Create("Dots", &root.Transform()).AddComponent<VTPageScrollInidcator>();
        for (int i = 0; i < dots; ++i)
        {
            p.dots.push_back(&GameObject::Create("Dot" + std::to_string(i), &indicator.transform()));
        }
        indicator.SetPageScrollView(&pager);
        indicator.SetIndicators(p.dots);
        p.indicator = &indicator;
    }
    root.SetActive(true);
    return p;
}

// Sends only the end of a drag. The content is not moved beforehand, so any movement seen
// afterwards is the pager's own, decided from press and release alone.
void EndDrag(const Pager& p, const Vector2& press, const Vector2& release)
{
    PointerEventData data(nullptr);
    data.SetPressPosition(press);
    data.SetPosition(release);
    p.pager->OnEndDrag(data);
}

class PagerTest : public ::testing::Test
{
protected:
    Engine engine;
    // Pairs of new page and last page index, in the order in which they were raised. Stays empty
    // unless the test calls Listen first.
    std::vector<std::pair<int, int>> changes;
    void Listen(const Pager& p)
    {
        p.pager->OnPageChanged().Subscribe([this](int page, int max) { changes.emplace_back(page, max); });
    }
};

} // namespace

TEST_F(PagerTest, EveryDragMovesOnePageInItsDirection)
{
    Pager p = BuildPager(false, 3, 0.0f);
    Listen(p);
    // This is the index of the last page, not the number of pages: three pages give 2.
    EXPECT_EQ(p.pager->MaxPageCount(), 2);
    EXPECT_FLOAT_EQ(p.pager->Spacing(), 20.0f);
    EXPECT_TRUE(p.scroll->Horizontal());

    EndDrag(p, Vector2(300, 200), Vector2(299, 200)); // one pixel to the left: the next page
    EXPECT_EQ(p.pager->CurrentPage(), 1);
    EXPECT_EQ(p.content->AnchoredPosition().x, -620.0f); // a duration of 0 places it at once
    EndDrag(p, Vector2(300, 200), Vector2(0, 200));
    EXPECT_EQ(p.pager->CurrentPage(), 2);
    // Two steps of 620, negative because the content moves left to show pages further right.
    EXPECT_EQ(p.content->AnchoredPosition().x, -1240.0f);
    EndDrag(p, Vector2(300, 200), Vector2(0, 200)); // at the last page: unchanged, no event
    EXPECT_EQ(p.pager->CurrentPage(), 2);
    EndDrag(p, Vector2(300, 200), Vector2(301, 200)); // to the right: back
    EXPECT_EQ(p.pager->CurrentPage(), 1);
    EndDrag(p, Vector2(300, 200), Vector2(300, 200)); // a tap: the next page in a horizontal pager
    EXPECT_EQ(p.pager->CurrentPage(), 2);
    // Five drags but four entries, as the one at the last page changed nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {1, 2}, {2, 2}}));
}

TEST_F(PagerTest, VerticalPagersStepUpwardsAndATapGoesBack)
{
    Pager p = BuildPager(true, 4, 0.0f);
    EXPECT_FALSE(p.scroll->Horizontal());
    EndDrag(p, Vector2(0, 0), Vector2(0, 5)); // upwards: the next page
    EXPECT_EQ(p.pager->CurrentPage(), 1);
    // One step of 420, positive because the content moves up.
    EXPECT_EQ(p.content->AnchoredPosition().y, 420.0f);
    EndDrag(p, Vector2(0, 0), Vector2(0, 0)); // a tap: the previous page in a vertical pager
    EXPECT_EQ(p.pager->CurrentPage(), 0);
    EndDrag(p, Vector2(0, 0), Vector2(0, 0));
    EXPECT_EQ(p.pager->CurrentPage(), 0);
    // With four pages the valid range is 0 to 3, so 9 becomes 3 and -2 becomes 0.
    EXPECT_EQ(p.pager->ClampedPageCount(9), 3);
    EXPECT_EQ(p.pager->ClampedPageCount(-2), 0);
}

TEST_F(PagerTest, TheGlideTakesItsDurationAndANewOneCancelsTheOld)
{
    Pager p = BuildPager(false, 3, 0.5f);
    p.pager->SetCurrentPage(2);
    p.pager->SetPage(2);
    engine.Step(0.25f);
    // Half of the duration has passed. Only the bounds are checked, so the test does not depend on
    // the shape of the easing.
    const float halfway = p.content->AnchoredPosition().x;
    EXPECT_LT(halfway, 0.0f);
    EXPECT_GT(halfway, -1240.0f);
    for (int i = 0; i < 3; ++i)
    {
        engine.Step(0.25f);
    }
    // One second has passed in all, twice the duration, and the content stands exactly on the page
    // without overshooting.
    EXPECT_EQ(p.content->AnchoredPosition().x, -1240.0f);

    p.pager->SetPage(0);
    engine.Step(0.1f);
    p.pager->StopPageScroll(); // a cancelled glide stays where it is
    const float stopped = p.content->AnchoredPosition().x;
    // 1.25 seconds more, longer than a whole glide, so one that was still running would show.
    for (int i = 0; i < 5; ++i)
    {
        engine.Step(0.25f);
    }
    EXPECT_EQ(p.content->AnchoredPosition().x, stopped);
    EXPECT_GT(stopped, -1240.0f);
}

TEST_F(PagerTest, ReenablingWithResetGlidesBackWithoutAnEventWhenAlreadyOnPageZero)
{
    Pager p = BuildPager(false, 3, 0.0f, true);
    Listen(p);
    p.content->SetAnchoredPosition(Vector2(-300, 0)); // dragged off the page
    // Switching the root off and on again triggers the reset. The page number is already 0, so no
    // event is due, but the content still has to return to 0.
    p.root->SetActive(false);
    p.root->SetActive(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(p.content->AnchoredPosition().x, 0.0f);

    p.pager->SetCurrentPage(2);
    p.root->SetActive(false);
    p.root->SetActive(true);
    EXPECT_EQ(p.pager->CurrentPage(), 0);
    // This time the page really changes from 2 to 0, so listeners hear of it.
    EXPECT_EQ(changes.back(), std::make_pair(0, 2));
}

TEST_F(PagerTest, TheIndicatorLightsTheCurrentDotAfterTheFirstChange)
{
    Pager p = BuildPager(false, 3, 0.0f, false, 4);
    // The dots deliberately disagree with page 0, which shows that the indicator does not correct
    // them on its own at the start.
    p.dots[0]->SetActive(true);
    p.dots[1]->SetActive(true);
    p.dots[2]->SetActive(false);
    p.dots[3]->SetActive(true);
    // Nothing changes until the first page change.
    EXPECT_TRUE(p.dots[1]->ActiveSelf());
    EndDrag(p, Vector2(10, 0), Vector2(0, 0));
    EXPECT_FALSE(p.dots[0]->ActiveSelf());
    EXPECT_TRUE(p.dots[1]->ActiveSelf());
    EXPECT_FALSE(p.dots[2]->ActiveSelf());
    EXPECT_TRUE(p.dots[3]->ActiveSelf()); // beyond the last page: left as it is

    // Fewer dots than pages: the missing ones are skipped.
    p.indicator->SetIndicators({p.dots[0]});
    // Page 2 has no dot in a list of one. The call must stay inside the list and still switch off
    // dot 0.
    p.indicator->IndicateCurrentPage(2, 2);
    EXPECT_FALSE(p.dots[0]->ActiveSelf());

    // Destroying the indicator unsubscribes it; destroying the pager empties its event.
    const std::size_t before = p.pager->OnPageChanged().SubscriberCount();
    Vantrel::Platform::Object::Destroy(p.indicator->gameObject());
    // The destruction is carried out as the engine steps, so the subscriber count is read after
    // it.
    engine.Step(0.016f);
    EXPECT_EQ(p.pager->OnPageChanged().SubscriberCount(), before - 1);
    // Ten units to the right lead from page 1 back to page 0, and raising the event must work with
    // the indicator gone.
    EndDrag(p, Vector2(0, 0), Vector2(10, 0));
    EXPECT_EQ(p.pager->CurrentPage(), 0);
}
