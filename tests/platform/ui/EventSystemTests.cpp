/*
 * Drives the UI event system with simulated mouse, touch and wheel input and checks which handlers
 * run, in what order and with what data. Panels carry a PointerProbe, which appends lines such as
 * "Front.down" to a log shared by the probes of a test. Take hands over the lines gathered since
 * its last call, so one expectation covers one action. Input set directly on the input object is
 * seen by the next Step, while Click and Drag run their own frames. Coordinates are screen pixels
 * with y upwards, and the canvas centre is at (960, 540).
 */
#include "UiTestSupport.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

// Writes every pointer event it receives, with the positions the event carries.
class PointerProbe : public Cloneable<PointerProbe>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler
{
public:
    // The log is borrowed and shared, so the lines of several probes land in one list in the order
    // the events were sent.
    explicit PointerProbe(std::vector<std::string>* log) : _log(log) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData& e) override
    {
        Write("down");
        // Recorded at the press, so that the drag test can compare it with the press position
        // still carried when the drag ends.
        downPress = e.PressPosition();
    }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& e) override
    {
        Write("click");
        clickCount = e.ClickCount();
    }
    void OnBeginDrag(PointerEventData& e) override
    {
        Write("begin-drag");
        beginPosition = e.Position();
    }
    void OnDrag(PointerEventData& e) override
    {
        Write("drag");
        // Overwritten by each drag event: after a drag it holds the movement of the last step, not
        // the whole distance.
        lastDelta = e.Delta();
    }
    void OnEndDrag(PointerEventData& e) override
    {
        Write("end-drag");
        endPosition = e.Position();
        endPress = e.PressPosition();
    }
    void OnDrop(PointerEventData&) override { Write("drop"); }
    void OnScroll(PointerEventData& e) override
    {
        Write("scroll");
        scroll = e.ScrollDelta();
    }

    Vector2 downPress, beginPosition, endPosition, endPress, lastDelta, scroll;
    int clickCount = 0;

private:
    // The name comes from the object the probe sits on, which lets one log tell several probes
    // apart.
    void Write(const char* what) { _log->push_back(gameObject().Name() + "." + what); }
    std::vector<std::string>* _log;
};

// The probes' lines. A base before UiTest, so that they outlive the engine: the probes still write while the
// engine destroys them (a pointer that leaves its target writes "exit").
struct ProbeLog
{
    std::vector<std::string> log;
};

class EventSystemTest : protected ProbeLog, public UiTest
{
protected:
    // The position is the offset of the panel's centre from its parent's centre: {50, 0} with size
    // {200, 200} under the root covers x 910 to 1110 and y 440 to 640.
    Image& Panel(const std::string& name, Transform& parent, const Vector2& position, const Vector2& size)
    {
        Image& image = UIFactory::CreateImage(name, parent, size);
        UIFactory::RectOf(image.gameObject()).SetAnchoredPosition(position);
        return image;
    }
    // Swapping with an empty vector hands over the lines and clears the log in one go. Without the
    // clearing, the next expectation would also see the lines of earlier actions.
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    using Lines = std::vector<std::string>;
};

// Within one frame the mouse button is handled before the pointer's move, so a click at a new place reads
// "down" before "enter".
TEST_F(EventSystemTest, ClickOnAButtonFoundByPathChangesAText)
{
    GameObject& screen = UIFactory::CreateObject("ShopUI", &Root());
    UIFactory::Stretch(UIFactory::RectOf(screen));
    Text& counter = UIFactory::CreateText("Counter", screen.Transform(), "0");
    UIFactory::RectOf(counter.gameObject()).SetAnchoredPosition({0, 200});
    Button& buy = UIFactory::CreateButton("BuyButton", screen.Transform(), "Buy");
    UIFactory::RectOf(buy.gameObject()).SetAnchoredPosition({300, -100});
    int clicks = 0;
    // The listener captures the counter and the click count by reference, so both must still exist
    // whenever the button is clicked.
    buy.OnClick().AddListener([&] { counter.SetText(std::to_string(++clicks)); });

    // This path starts at the canvas, while the lookup of the counter below starts at "ShopUI",
    // one level further down. Find has to accept both.
    GameObject* found = GameObject::Find("Canvas/ShopUI/BuyButton");
    ASSERT_NE(found, nullptr);
    Click(ScreenCenter(*found));
    EXPECT_EQ(GameObject::Find("ShopUI/Counter")->GetComponent<Text>()->GetText(), "1");
    Click(ScreenCenter(*found));
    EXPECT_EQ(counter.GetText(), "2");
    // A click beside the button does nothing.
    Click(ScreenCenter(*found) + Vector2(200, 0));
    EXPECT_EQ(counter.GetText(), "2");
}

TEST_F(EventSystemTest, TopmostRaycastTargetGetsThePointer)
{
    Image& back = Panel("Back", Root(), {0, 0}, {400, 400});
    Image& front = Panel("Front", Root(), {50, 0}, {200, 200});
    back.gameObject().AddComponent<PointerProbe>(&log);
    front.gameObject().AddComponent<PointerProbe>(&log);

    Click({1010, 540}); // inside both: the later sibling draws on top
    // Back writes nothing although the point lies inside it: the two panels are siblings, so Back
    // is not among the parents that would share Front's events.
    EXPECT_EQ(Take(), (Lines{"Front.down", "Front.enter", "Front.up", "Front.click"}));

    // Not a raycast target: the pointer goes through to the one below, even though it still draws.
    front.SetRaycastTarget(false);
    Click({1010, 540});
    // The pointer has not moved, but it now resolves to Back. The press goes there first, and the
    // move handled after it takes the pointer out of Front and into Back.
    EXPECT_EQ(Take(), (Lines{"Back.down", "Front.exit", "Back.enter", "Back.up", "Back.click"}));

    // Sibling order decides; moving the back panel last puts it on top.
    front.SetRaycastTarget(true);
    back.transform().SetAsLastSibling();
    // No frame runs between the reordering and the direct raycast below, so the canvases are
    // brought up to date by hand.
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> hits;
    // A separate event object carries the position for the query, which leaves the mouse pointer's
    // own state out of it.
    PointerEventData probe(&eventSystem);
    probe.SetPosition({1010, 540});
    eventSystem.RaycastAll(probe, hits);
    // The hits come front to back. The size is asserted, not just expected, because the next two
    // lines index into the list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &back.gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), &front.gameObject());
}

TEST_F(EventSystemTest, TransparentBlockingPanelStopsClicksBelowIt)
{
    Button& button = UIFactory::CreateButton("Play", Root(), "Play");
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Image& blocker = Panel("Block", Root(), {0, 0}, {1920, 1080});
    // Full transparency affects only the drawing: the image stays a raycast target and covers the
    // whole 1920 x 1080 canvas, so it takes the click meant for the button.
    blocker.SetColor(Color::Clear());
    Click({960, 540});
    EXPECT_EQ(clicks, 0);
    blocker.gameObject().SetActive(false);
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsAndInteractability)
{
    GameObject& group = UIFactory::CreateObject("Group", &Root());
    UIFactory::Stretch(UIFactory::RectOf(group));
    CanvasGroup& canvasGroup = group.AddComponent<CanvasGroup>();
    Button& button = UIFactory::CreateButton("Ok", group.Transform(), "Ok");
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    // With raycasts not blocked, the group's button is no hit at all. Nothing else lies under the
    // pointer, so the event system also reports that it is over no object.
    canvasGroup.SetBlocksRaycasts(false);
    Click({960, 540});
    EXPECT_EQ(clicks, 0) << "hits pass through the group";
    EXPECT_FALSE(eventSystem.IsPointerOverGameObject());

    canvasGroup.SetBlocksRaycasts(true);
    // Now the button is hit again but refuses the click. Its own interactable flag was never
    // touched; the group alone puts it into the Disabled state.
    canvasGroup.SetInteractable(false);
    Click({960, 540});
    EXPECT_EQ(clicks, 0) << "hit, but not interactable";
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);

    // A nested group that ignores its parents decides alone.
    GameObject& inner = UIFactory::CreateObject("Inner", &group.Transform());
    UIFactory::Stretch(UIFactory::RectOf(inner));
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    // The outer group is still not interactable at this point. Ignoring the parents ends the
    // search at this group, which allows interaction.
    innerGroup.SetIgnoreParentGroups(true);
    // Passing false keeps the anchored values instead of the world position. As Inner fills the
    // same area as Group, the button stays at the centre, where the next click lands.
    button.transform().SetParent(&inner.Transform(), false);
    EXPECT_TRUE(button.IsInteractable());
    Click({960, 540});
    EXPECT_EQ(clicks, 1);

    // Both conditions must hold: with the groups allowing interaction, the button's own flag still
    // turns the click away, and the count stays at 1.
    button.SetInteractable(false);
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle)
{
    GameObject& viewport = UIFactory::CreateObject("Viewport", &Root());
    // The viewport covers y 440 to 640 and the row y 590 to 790, so they share only the strip from
    // 590 to 640.
    UIFactory::RectOf(viewport).SetSizeDelta({200, 200});
    viewport.AddComponent<RectMask2D>();
    Image& row = Panel("Row", viewport.Transform(), {0, 150}, {200, 200}); // half outside, above
    row.gameObject().AddComponent<PointerProbe>(&log);
    Click({960, 620}); // inside the viewport and the row
    EXPECT_EQ(Take(), (Lines{"Row.down", "Row.enter", "Row.up", "Row.click"}));
    Click({960, 700}); // on the row, outside the viewport
    // The press at y 700 hits nothing because the viewport clips the row there. The move then
    // takes the pointer off the row, which leaves the exit as the only line.
    EXPECT_EQ(Take(), (Lines{"Row.exit"}));

    // A graphic mask clips the same way; without its graphic it clips nothing.
    viewport.GetComponent<RectMask2D>()->SetEnabled(false);
    Image& maskImage = viewport.AddComponent<Image>();
    // The mask's image takes no hits itself, so the results depend on the row and on the clipping
    // alone.
    maskImage.SetRaycastTarget(false);
    viewport.AddComponent<Mask>();
    Click({960, 700});
    // Not even an exit is written, since the pointer had already left the row with the click
    // before.
    EXPECT_TRUE(Take().empty());
    // With its graphic disabled the mask stops clipping, and the same point at y 700 now reaches
    // the part of the row above the viewport.
    maskImage.SetEnabled(false);
    Click({960, 700});
    EXPECT_EQ(Take(), (Lines{"Row.down", "Row.enter", "Row.up", "Row.click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy)
{
    Image& outer = Panel("Outer", Root(), {0, 0}, {400, 400});
    outer.gameObject().AddComponent<PointerProbe>(&log);
    Image& inner = Panel("Inner", outer.transform(), {0, 0}, {100, 100});
    inner.gameObject().AddComponent<PointerProbe>(&log);

    input.MoveMouse({960, 540});
    Step();
    // Entering a child also enters its parents, the deepest object first, although the raycast hit
    // is Inner.
    EXPECT_EQ(Take(), (Lines{"Inner.enter", "Outer.enter"}));
    input.MoveMouse({1100, 540}); // still over Outer, off Inner
    Step();
    // Outer spans x 760 to 1160, so at 1100 the pointer is still within it. It gets neither an
    // exit nor a second enter.
    EXPECT_EQ(Take(), (Lines{"Inner.exit"}));
    input.MoveMouse({1500, 540}); // off everything
    Step();
    EXPECT_EQ(Take(), (Lines{"Outer.exit"}));
    EXPECT_FALSE(eventSystem.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragCarriesPointerAndPressPositionsAndCancelsTheClick)
{
    Image& handle = Panel("Handle", Root(), {0, 0}, {300, 300});
    PointerProbe& probe = handle.gameObject().AddComponent<PointerProbe>(&log);
    Image& target = Panel("Target", Root(), {400, 0}, {200, 200});
    target.gameObject().AddComponent<PointerProbe>(&log);

    // Four steps of 100 pixels stop at x 1060, 1160, 1260 and 1360. Handle ends at 1110, so the
    // second step leaves it; Target begins at 1260, so the third enters it.
    Drag({960, 540}, {1360, 540}, 4);
    const Lines lines = Take();
    // The mouse press is handled before the move into the panel in the same frame. The first move (100
    // pixels, beyond the threshold) starts the drag; Handle handles the press and the drag, so it keeps the
    // press until the release. The release over Target drops there instead of clicking.
    const Lines expected = {"Handle.down", "Handle.enter", "Handle.begin-drag", "Handle.drag",
                            "Handle.exit", "Handle.drag",  "Target.enter",      "Handle.drag",
                            "Handle.drag", "Handle.up",    "Target.drop",       "Handle.end-drag"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(probe.downPress, Vector2(960, 540));
    // The drag begins with the pointer already at the end of the first step, not at the press.
    // Code that needs the starting point has to read the press position.
    EXPECT_EQ(probe.beginPosition, Vector2(1060, 540));
    EXPECT_EQ(probe.lastDelta, Vector2(100, 0));
    EXPECT_EQ(probe.endPosition, Vector2(1360, 540));
    EXPECT_EQ(probe.endPress, Vector2(960, 540));
}

TEST_F(EventSystemTest, SmallMovesStayAClick)
{
    Image& panel = Panel("Panel", Root(), {0, 0}, {300, 300});
    panel.gameObject().AddComponent<PointerProbe>(&log);
    // The move of (5, 3) is about 5.8 pixels long, so no drag begins and the release still counts
    // as a click.
    Drag({960, 540}, {965, 543}, 2); // under the 10-pixel threshold
    EXPECT_EQ(Take(), (Lines{"Panel.down", "Panel.enter", "Panel.up", "Panel.click"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwo)
{
    Image& panel = Panel("Panel", Root(), {0, 0}, {300, 300});
    PointerProbe& probe = panel.gameObject().AddComponent<PointerProbe>(&log);
    Click({960, 540});
    EXPECT_EQ(probe.clickCount, 1);
    Click({960, 540});
    EXPECT_EQ(probe.clickCount, 2);
    // A pause of 0.5 is long enough to end the series, so the next click at the same place starts
    // again at 1.
    Step(0.5f);
    Click({960, 540});
    EXPECT_EQ(probe.clickCount, 1);
}

TEST_F(EventSystemTest, TouchesAreProcessedLikeTheMouse)
{
    Image& panel = Panel("Panel", Root(), {0, 0}, {300, 300});
    panel.gameObject().AddComponent<PointerProbe>(&log);
    // The touch begins and ends before any frame runs, yet its press and release must both be
    // delivered.
    input.BeginTouch(4, {960, 540});
    input.EndTouch(4);
    Step();
    Step();
    // A touch enters before it presses, the reverse of the mouse order, and leaves the panel once
    // it has ended.
    EXPECT_EQ(Take(), (Lines{"Panel.enter", "Panel.down", "Panel.up", "Panel.click", "Panel.exit"}));
    EXPECT_EQ(eventSystem.GetPointerData(4), nullptr) << "an ended touch is forgotten";
}

TEST_F(EventSystemTest, WheelGoesToTheScrollHandlerAboveTheHit)
{
    Image& list = Panel("List", Root(), {0, 0}, {300, 300});
    PointerProbe& probe = list.gameObject().AddComponent<PointerProbe>(&log);
    // The row gets no probe. It is the topmost hit under the pointer but has no scroll handler, so
    // the event must climb to its parent, List.
    Image& row = Panel("Row", list.transform(), {0, 0}, {100, 100});
    (void)row;
    input.MoveMouse({960, 540});
    input.ScrollMouse({0, -2});
    Step();
    const Lines lines = Take();
    // Only the last line is compared, because moving the pointer onto the row writes enter lines
    // ahead of the scroll.
    EXPECT_EQ(lines.back(), "List.scroll");
    EXPECT_EQ(probe.scroll, Vector2(0, -2));
}

TEST_F(EventSystemTest, OverlayCanvasSortingOrderDecidesAcrossCanvases)
{
    // Both canvases have the same sorting order at first, so the order in which they were enabled
    // decides.
    Canvas& popup = UIFactory::CreateCanvas("Popup");
    Image& below = Panel("Below", Root(), {0, 0}, {300, 300});
    Image& above = Panel("Above", popup.transform(), {0, 0}, {300, 300});
    below.gameObject().AddComponent<PointerProbe>(&log);
    above.gameObject().AddComponent<PointerProbe>(&log);
    Click({960, 540});
    EXPECT_EQ(Take().front(), "Above.down") << "the canvas enabled last draws on top";
    // An explicit sorting order outranks the enabling order: 5 lifts the fixture's canvas above
    // the popup.
    canvas.SetSortingOrder(5);
    Click({960, 540});
    EXPECT_EQ(Take(), (Lines{"Below.down", "Above.exit", "Below.enter", "Below.up", "Below.click"}));
    // A canvas without a raycaster takes no hits.
    Object::Destroy(canvas.GetComponent<GraphicRaycaster>());
    // The frame lets the removal take effect before the click. It writes no lines itself: the exit
    // from Below shows up only after the next press.
    Step();
    Click({960, 540});
    // The fixture's canvas still has sorting order 5, but without a raycaster the hit falls to the
    // popup behind it.
    EXPECT_EQ(Take(), (Lines{"Above.down", "Below.exit", "Above.enter", "Above.up", "Above.click"}));
}

TEST_F(EventSystemTest, HandlerExceptionsAreLoggedAndDoNotStopTheFrame)
{
    Button& button = UIFactory::CreateButton("Explode", Root(), "x");
    button.OnClick().AddListener([] { throw std::runtime_error("boom"); });
    // A second handler on the same object still runs.
    button.gameObject().AddComponent<PointerProbe>(&log);
    std::vector<std::string> errors;
    // The sink gathers the texts of exceptions and errors and drops other log types, so ordinary
    // messages cannot satisfy the check below.
    Debug::SetSink(
        [&](LogType type, std::string_view text)
        {
            if (type == LogType::Exception || type == LogType::Error)
            {
                errors.emplace_back(text);
            }
        });
    Click({960, 540});
    // The button's listener throws during the click, yet the probe on the same object still gets
    // its own click event.
    EXPECT_EQ(Take(), (Lines{"Explode.down", "Explode.enter", "Explode.up", "Explode.click"}));
    // Asserted so that the test stops here if nothing was logged; calling front() on an empty
    // vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("boom"), std::string::npos);
}

} // namespace
} // namespace Vantrel::Platform
