/*
 * Tests a scroll list that shows many records through a small pool of reused slots. SetUp
 * registers a slot prefab, BuildList makes the view, and LoadSlotUITemplate fills the pool; after
 * that, adding data or moving the content decides which record each slot shows. Each record's
 * value is its index in its batch, so a slot's content reveals the data index it was bound to.
 * Global new and delete are replaced so that one test can prove that scrolling allocates nothing.
 */
#include "framework/ui/VTScrollListUIBase.h"
#include "framework/ui/VTScrollSlotUIBase.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Counts heap allocations while a test asks for it. The replacement pair uses malloc and free, which g++
// cannot see through once it inlines a matching new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace
{
// Off by default, so setup and the test framework are not counted. Both atomics are initialised at
// compile time, which matters because operator new can run before other globals are constructed.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
} // namespace

// Replaces the allocation function of the whole program, not just of this file. The default array
// form forwards to it, so those allocations are counted too.
void* operator new(std::size_t size)
{
    if (gCounting.load(std::memory_order_relaxed))
    {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc may return null for size 0, which would look like a failure, so at least one byte is
    // requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both this form and the sized one below must release it with
// free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace Vantrel::Core::UI;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::RectTransform;
using Vantrel::Platform::ScrollRect;
using Vantrel::Platform::Task;
using Vantrel::Platform::Vector2;

namespace
{

// A type of its own, separate from the Record of the utility tests, because each sits in an
// unnamed namespace.
struct Record : ISlotUIData
{
    explicit Record(int v) : value(v) {}
    int value;
};
struct OtherRecord : ISlotUIData
{
};

// Counts how often a slot is bound. The counter rises after the base class has accepted the data,
// so a rejected record does not count.
class RecordSlot : public VTScrollSlotUIBase<Record>
{
public:
    void ApplyData(const std::shared_ptr<ISlotUIData>& data) override
    {
        VTScrollSlotUIBase<Record>::ApplyData(data);
        ++binds;
    }
    // Returns -1 for a slot without data, a value that Records never produces.
    int Shown() const { return _slotData ? _slotData->value : -1; }
    int binds = 0;
};

struct SlotSettings
{
    Vector2 preferred{100.0f, 100.0f};
    bool flexible = false;
    bool fixedRatio = false;
};

// The prefab factory takes no arguments and captures nothing, so tests pass it their slot options
// through this static object.
SlotSettings& Settings()
{
    static SlotSettings settings;
    return settings;
}

void RegisterSlot()
{
    Vantrel::Platform::PrefabRegistry::Register("ui/slot/record",
                                                []() -> GameObject&
                                                {
                                                    GameObject& slot =
                                                        GameObject::CreateWith<RectTransform>("RecordSlot");
                                                    auto& component = slot.AddComponent<RecordSlot>();
                                                    // Read whenever a slot is created, not at
                                                    // registration. A test must therefore change the
                                                    // settings before it loads the template.
                                                    component.SetPreferredSize(Settings().preferred);
                                                    component.SetFlexible(Settings().flexible);
                                                    component.SetFixedRatio(Settings().fixedRatio);
                                                    return slot;
                                                });
}

// The defaults give a line pitch of 100 + 16 = 116 in a view 560 high.
struct ListSetup
{
    Vector2 viewport{300.0f, 560.0f};
    Orientation orientation = Orientation::Vertical;
    // Slots side by side in one line of a vertical list; column does the same for a horizontal
    // one.
    int row = 1;
    int column = 1;
    float space = 16.0f;
    Vector2 startOffset;
    Vector2 endOffset;
    Vector2 additive;
};

struct ListUnderTest
{
    VTScrollListUIBase* list = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    RecordSlot& Slot(std::size_t i) const { return *dynamic_cast<RecordSlot*>(list->SlotComponents().at(i)); }
    GameObject& SlotObject(std::size_t i) const { return Slot(i).gameObject(); }
    // Moves the content and lets the list hear of it, as the scroll view's value-changed event does.
    void ScrollTo(const Vector2& position) const
    {
        content->SetAnchoredPosition(position);
        // The event's argument is zero although the content has moved, so the list has to take the
        // position from the content itself.
        scroll->OnValueChanged().Invoke(Vector2::Zero());
    }
};

ListUnderTest BuildList(const ListSetup& setup)
{
    GameObject& root = GameObject::CreateWith<RectTransform>("ScrollView");
    // Kept inactive until every option is set, as the last step activates the list.
    root.SetActive(false);
    auto& rootRect = dynamic_cast<RectTransform&>(root.Transform());
    rootRect.SetSizeDelta(setup.viewport);
    GameObject& viewport = GameObject::CreateWith<RectTransform>("Viewport", &root.Transform());
    auto& viewRect = dynamic_cast<RectTransform&>(viewport.Transform());
    viewRect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
    viewRect.SetSizeDelta(Vector2::Zero());
    GameObject& content = GameObject::CreateWith<RectTransform>("Content", &viewport.Transform());
    auto& contentRect = dynamic_cast<RectTransform&>(content.Transform());
    // Anchor and pivot at the top left make (0, 0) the start of the list. Scrolling down raises y,
    // and scrolling right lowers x.
    contentRect.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    contentRect.SetPivot(Vector2(0, 1));
    contentRect.SetSizeDelta(setup.viewport);

    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    auto& list = root.AddComponent<VTScrollListUIBase>();
    list.SetOrientation(setup.orientation);
    list.SetRow(setup.row);
    list.SetColumn(setup.column);
    list.SetContentSpace(setup.space);
    list.SetStartOffset(setup.startOffset);
    list.SetEndOffset(setup.endOffset);
    list.SetAdditiveContentSpace(setup.additive);
    // Tests load the template themselves, so they can also look at the list before it is ready.
    list.SetInitializeOnStart(false);
    list.SetTemplateContentReference("ui/slot/record");
    root.SetActive(true);
    return {&list, &scroll, &contentRect};
}

// Numbering starts at 0 in each call, so a second batch repeats the values of the first.
std::vector<std::shared_ptr<ISlotUIData>> Records(int count)
{
    std::vector<std::shared_ptr<ISlotUIData>> records;
    for (int i = 0; i < count; ++i)
    {
        records.push_back(std::make_shared<Record>(i));
    }
    return records;
}

class ScrollListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are static and outlive a test, so they are reset before the next one.
        Settings() = SlotSettings{};
        RegisterSlot();
    }
    ListUnderTest Ready(const ListSetup& setup)
    {
        ListUnderTest t = BuildList(setup);
        Task<void> load = t.list->LoadSlotUITemplate();
        // The prefab is registered in memory, so the load finishes within the call and no engine
        // step is needed.
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return t;
    }

    Engine engine;
};

} // namespace

TEST_F(ScrollListTest, PoolHoldsTheLinesThatFitPlusTwo)
{
    struct Case
    {
        int row;
        int slotsPerLineShown;
        int pool;
    };
    // A viewport of 560 holds 5.6 slot heights of 100.
    for (const Case c : {Case{1, 5, 7}, Case{3, 15, 21}})
    {
        ListSetup setup;
        setup.row = c.row;
        const ListUnderTest t = Ready(setup);
        // Whole slots without spacing: 560 / 100 truncates to 5 lines, times 3 per line makes 15.
        // Counting the spacing as well would give only 4 lines.
        EXPECT_EQ(t.list->DisplayedContentCount(), c.slotsPerLineShown);
        // Two lines more than are shown: (5 + 2) * 3 = 21.
        EXPECT_EQ(t.list->SlotComponents().size(), static_cast<std::size_t>(c.pool));
        EXPECT_TRUE(t.list->IsScrollListReady());
        // A second build does nothing.
        Task<void> again = t.list->LoadSlotUITemplate();
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        EXPECT_EQ(t.list->SlotComponents().size(), static_cast<std::size_t>(c.pool));
        const RectTransform* rect = t.Slot(0).RectTransform();
        EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
        EXPECT_EQ(rect->AnchorMax(), Vector2(0, 1));
        EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
    }
}

TEST_F(ScrollListTest, EmptyAndShortListsHideTheSpareRows)
{
    ListSetup setup;
    setup.startOffset = Vector2(5, -10);
    setup.endOffset = Vector2(0, 20);
    setup.additive = Vector2(3, 4);
    const ListUnderTest t = Ready(setup);
    // The width is the view's plus the additive part. The height is both offsets, the lines and
    // the additive part: -10 + 20 + 0 + 4 = 14.
    EXPECT_EQ(t.content->SizeDelta(), Vector2(300 + 3, -10 + 20 + 0 + 4));
    for (std::size_t i = 0; i < t.list->SlotComponents().size(); ++i)
    {
        EXPECT_FALSE(t.SlotObject(i).ActiveSelf()) << i;
    }
    t.list->AddData(Records(3));
    // Three lines of 116 on top of the 14 make 362.
    EXPECT_EQ(t.content->SizeDelta().y, -10 + 20 + 3 * 116 + 4);
    for (std::size_t i = 0; i < t.list->SlotComponents().size(); ++i)
    {
        EXPECT_EQ(t.SlotObject(i).ActiveSelf(), i < 3) << i;
    }
    EXPECT_EQ(t.Slot(2).Shown(), 2);
}

TEST_F(ScrollListTest, RowsAreLaidOutLineByLineAndRecycledAsTheFirstLineChanges)
{
    ListSetup setup;
    setup.row = 2;
    setup.startOffset = Vector2(10, -5);
    const ListUnderTest t = Ready(setup);
    t.list->AddData(Records(40));
    const float pitch = 116.0f;
    // Pool slot i: line i / 2, place i % 2.
    EXPECT_EQ(t.Slot(0).RectTransform()->AnchoredPosition(), Vector2(10, -5));
    EXPECT_EQ(t.Slot(1).RectTransform()->AnchoredPosition(), Vector2(10 + 116, -5));
    EXPECT_EQ(t.Slot(3).RectTransform()->AnchoredPosition(), Vector2(10 + 116, -5 - pitch));

    // The first visible line: row * floor((y + startOffset.y) / pitch).
    struct Case
    {
        float y;
        int index;
    };
    // With an offset of -5, y = 121 gives 116 / 116 = 1, times 2 = 2. For -50 the quotient is
    // about -0.47, which floor takes to -1 and so to index -2; truncating would give 0 and hide
    // the overshoot.
    for (const Case c : {Case{100.0f, 0}, Case{121.0f, 2}, Case{5.0f * pitch + 5.0f, 10}, Case{-50.0f, -2}})
    {
        EXPECT_EQ(t.list->GetCurrentContentIndex(Vector2(0, c.y)), c.index) << c.y;
    }

    const int bindsBefore = t.Slot(0).binds;
    t.ScrollTo(Vector2(0, 100.0f)); // same first line: nothing is re-laid or re-bound
    EXPECT_EQ(t.Slot(0).binds, bindsBefore);
    t.ScrollTo(Vector2(0, 3.0f * pitch + 5.0f));
    EXPECT_EQ(t.list->DisplayedContentIndex(), 6);
    EXPECT_EQ(t.Slot(0).Shown(), 6);
    // The slot itself moved down with its line, to -5 - 348 = -353.
    EXPECT_EQ(t.Slot(0).RectTransform()->AnchoredPosition(), Vector2(10, -5 - 3 * pitch));
    EXPECT_EQ(t.Slot(5).Shown(), 11);

    // Pulled back beyond the start: the rows of negative data indices are hidden.
    t.ScrollTo(Vector2(0, -50.0f));
    EXPECT_EQ(t.list->DisplayedContentIndex(), -2);
    EXPECT_FALSE(t.SlotObject(0).ActiveSelf());
    EXPECT_FALSE(t.SlotObject(1).ActiveSelf());
    EXPECT_TRUE(t.SlotObject(2).ActiveSelf());
    EXPECT_EQ(t.Slot(2).Shown(), 0);
    // Hidden slots are placed too: line -1 lies one pitch above the start, at -5 + 116 = 111.
    EXPECT_EQ(t.Slot(0).RectTransform()->AnchoredPosition(), Vector2(10, -5 + pitch));
}

TEST_F(ScrollListTest, HorizontalListsRunToTheRight)
{
    ListSetup setup;
    setup.orientation = Orientation::Horizontal;
    setup.viewport = Vector2(600, 300);
    setup.column = 2;
    setup.space = 10.0f;
    setup.startOffset = Vector2(4, -6);
    const ListUnderTest t = Ready(setup);
    EXPECT_EQ(t.list->DisplayedContentCount(), 12); // 2 x trunc(600 / 100)
    // Six columns fit and two are spare, with two slots each: (6 + 2) * 2 = 16.
    EXPECT_EQ(t.list->SlotComponents().size(), 16u);
    t.list->AddData(Records(9));
    EXPECT_EQ(t.content->SizeDelta(), Vector2(5 * 110 + 4, 300)); // ceil(9 / 2) columns
    EXPECT_FALSE(t.scroll->Horizontal());                         // 554 fits in 600
    // Eleven records need six columns, 6 * 110 + 4 = 664. That no longer fits in 600, so dragging
    // sideways is switched on.
    t.list->AddData(Records(2));
    // A column is filled from top to bottom before the next one starts, so slot 1 is below slot 0
    // and slot 2 begins the second column.
    EXPECT_EQ(t.Slot(1).RectTransform()->AnchoredPosition(), Vector2(4, -6 - 110));
    EXPECT_EQ(t.Slot(2).RectTransform()->AnchoredPosition(), Vector2(4 + 110, -6));
    // The content has moved 230 to the left, past two columns of 110, so the first index is 2 * 2
    // = 4.
    EXPECT_EQ(t.list->GetCurrentContentIndex(Vector2(-230, 0)), 4);
    EXPECT_TRUE(t.scroll->Horizontal());
    EXPECT_FALSE(t.scroll->Vertical());
}

TEST_F(ScrollListTest, RecordsBeforeTheListIsReadyAppearOnceItIs)
{
    ListUnderTest t = BuildList(ListSetup{});
    t.list->AddData(Records(2));
    t.list->AddData(std::make_shared<Record>(2));
    EXPECT_FALSE(t.list->IsScrollListReady());
    // Records are kept and counted before any slot exists; loading the template then draws them.
    EXPECT_EQ(t.list->FetchedDataCount(), 3);
    Task<void> load = t.list->LoadSlotUITemplate();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(t.SlotObject(2).ActiveSelf());
    EXPECT_EQ(t.Slot(2).Shown(), 2);

    // Clearing without a redraw leaves the old rows visible until the next one.
    t.list->ClearData(false);
    EXPECT_EQ(t.list->FetchedDataCount(), 0);
    EXPECT_TRUE(t.SlotObject(0).ActiveSelf());
    t.list->UpdateContents();
    EXPECT_FALSE(t.SlotObject(0).ActiveSelf());

    auto kept = std::make_shared<Record>(7);
    auto removed = std::make_shared<Record>(8);
    t.list->AddData(std::vector<std::shared_ptr<ISlotUIData>>{removed, kept});
    t.list->RemoveData(removed);
    // Removing the first record moves the second to index 0 and redraws by itself, with no
    // UpdateContents call.
    EXPECT_EQ(t.Slot(0).Shown(), 7);
    EXPECT_FALSE(t.SlotObject(1).ActiveSelf());
}

TEST_F(ScrollListTest, AMissingTemplateFailsTheLoadAndTheListStaysNotReady)
{
    ListUnderTest t = BuildList(ListSetup{});
    t.list->SetTemplateContentReference("ui/slot/missing");
    Task<void> load = t.list->LoadSlotUITemplate();
    // The call returns normally and the failure travels in the task.
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), std::runtime_error);
    EXPECT_FALSE(t.list->IsScrollListReady());
}

TEST_F(ScrollListTest, FlexibleSlotsShareTheLine)
{
    struct Case
    {
        bool fixedRatio;
        Vector2 preferred;
        Vector2 expected;
    };
    // Three slots share 330 less two gaps of 15, so each is 300 / 3 = 100 wide. With a fixed ratio
    // the height follows, 100 * 100 / 200 = 50; without one the preferred height of 100 stays.
    const Case cases[] = {{true, Vector2(200, 100), Vector2(100, 50)},
                          {false, Vector2(200, 100), Vector2(100, 100)}};
    for (const Case& c : cases)
    {
        // Set before Ready, because the slots read these options as they are created.
        Settings() = SlotSettings{c.preferred, true, c.fixedRatio};
        ListSetup setup;
        setup.viewport = Vector2(330, 400);
        setup.row = 3;
        setup.space = 15.0f;
        const ListUnderTest t = Ready(setup);
        EXPECT_EQ(t.list->ContentActualSize(), c.expected);
        EXPECT_EQ(t.Slot(0).ActualSize(), c.expected);
        EXPECT_EQ(t.Slot(0).RectTransform()->Rect().Size(), c.expected);
        EXPECT_EQ(t.Slot(0).ParentSize(), Vector2(330, 400));
    }
    // Horizontal with a fixed ratio: the height is shared, the width follows.
    RecordSlot& slot = GameObject::CreateWith<RectTransform>("Loose").AddComponent<RecordSlot>();
    slot.SetFlexible(true);
    slot.SetFixedRatio(true);
    slot.SetPreferredSize(Vector2(200, 100));
    // (210 - 10) / 2 = 100 high, and the 2 to 1 ratio makes it 200 wide.
    EXPECT_EQ(slot.GetActualSize(Vector2(500, 210), Orientation::Horizontal, 1, 2, 10.0f), Vector2(200, 100));
    slot.SetFlexible(false);
    // A slot that is not flexible ignores the line and returns its preferred size, which is the
    // same pair of numbers here.
    EXPECT_EQ(slot.GetActualSize(Vector2(500, 210), Orientation::Horizontal, 1, 2, 10.0f), Vector2(200, 100));
}

TEST_F(ScrollListTest, ARecordOfAnotherTypeIsAnInvalidCast)
{
    const ListUnderTest t = Ready(ListSetup{});
    EXPECT_THROW(t.Slot(0).ApplyData(std::make_shared<OtherRecord>()), std::bad_cast);
    // Null is accepted and empties the slot, whereas a record of the wrong type throws.
    t.Slot(0).ApplyData(nullptr);
    EXPECT_EQ(t.Slot(0).Shown(), -1);
}

TEST_F(ScrollListTest, OnADesktopTheViewIsClampedAndAListThatFitsCannotBeDragged)
{
    const ListUnderTest t = Ready(ListSetup{});
    EXPECT_FLOAT_EQ(t.scroll->ScrollSensitivity(), 40.0f);
    EXPECT_EQ(t.scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(t.scroll->Inertia());
    t.list->AddData(Records(3));
    // 3 * 116 = 348 fits in 560.
    EXPECT_FALSE(t.scroll->Vertical());
    t.list->AddData(Records(10));
    // 13 * 116 = 1508 does not fit.
    EXPECT_TRUE(t.scroll->Vertical());
    EXPECT_FALSE(t.scroll->Horizontal());
    // Another movement: the list can always be dragged.
    t.list->ClearData(true);
    t.scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // The list is asked to decide again after the movement type was changed on the view directly.
    // It is empty now and can still be dragged.
    t.list->UpdateScrollableState();
    EXPECT_TRUE(t.scroll->Vertical());
}

TEST_F(ScrollListTest, AnimatedScrollMovesOnlyTheListAxisAndCanBeCancelled)
{
    const ListUnderTest t = Ready(ListSetup{});
    t.list->AddData(Records(100));

    // To the current position: done at once.
    Task<void> none = t.list->ScrollToTargetPosAsync(t.content->AnchoredPosition());
    EXPECT_TRUE(none.IsCompletedSuccessfully());

    // 300 wide at speed 5: 1500 units per second; 750 units take half a second.
    Task<void> scroll = t.list->ScrollToTargetPosAsync(Vector2(999, 750));
    EXPECT_FALSE(t.scroll->Vertical()); // no dragging while it runs
    EXPECT_FALSE(t.scroll->Horizontal());
    engine.Step(0.1f);
    // One step covers 150 of the 750 units.
    EXPECT_FALSE(scroll.IsCompleted());
    for (int i = 0; i < 10 && !scroll.IsCompleted(); ++i)
    {
        engine.Step(0.1f);
    }
    ASSERT_TRUE(scroll.IsCompletedSuccessfully());
    // The target's x of 999 is ignored and y lands exactly on 750.
    EXPECT_EQ(t.content->AnchoredPosition(), Vector2(0, 750));
    EXPECT_TRUE(t.scroll->Vertical());

    // Runs back from 750 towards 0, so a stop strictly between the two proves that it had started
    // and did not finish.
    Task<void> cancelled = t.list->ScrollToTargetPosAsync(Vector2(0, 0));
    engine.Step(0.1f);
    const Vector2 stoppedAt = t.content->AnchoredPosition();
    t.list->CancelAutoScroll();
    // Gives the cancelled scroll a frame to end its task; the content must not move during it.
    engine.Step(0.1f);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_THROW(cancelled.GetResult(), Vantrel::Platform::OperationCanceledException);
    EXPECT_EQ(t.content->AnchoredPosition(), stoppedAt);
    EXPECT_GT(stoppedAt.y, 0.0f);
    EXPECT_LT(stoppedAt.y, 750.0f);
}

TEST_F(ScrollListTest, ScrollingTenThousandRecordsAllocatesNothingOnceWarm)
{
    ListSetup setup;
    setup.row = 2;
    const ListUnderTest t = Ready(setup);
    t.list->AddData(Records(10000));
    const float pitch = 116.0f;
    // Warm up: one pass over a few lines.
    for (int line = 0; line < 20; ++line)
    {
        t.ScrollTo(Vector2(0, static_cast<float>(line) * pitch));
    }
    // Every half line, up to where the pool's last line still holds records (past it, rows are hidden, which
    // the engine's activation change pays for once).
    const int pool = static_cast<int>(t.list->SlotComponents().size());
    // The pool has 7 lines of 2, so 14 slots, and (10000 - 14) / 2 = 4993 is the last first line
    // with a record for each of them.
    const int lastFullLine = (10000 - pool) / 2;
    gAllocations = 0;
    gCounting = true;
    // Even steps bring in a new line and odd ones stop halfway through it, so both the rebinding
    // path and the unchanged path are measured. The offsets are whole numbers small enough for a
    // float to hold exactly.
    for (int step = 0; step <= 2 * lastFullLine; ++step)
    {
        t.ScrollTo(Vector2(0, static_cast<float>(step) * pitch * 0.5f));
    }
    // Counting stops before the checks, since the test framework may allocate on its own.
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    // The first index is 2 * 4993 = 9986, so slot 13 shows 9986 + 13 = 9999.
    EXPECT_EQ(t.Slot(static_cast<std::size_t>(pool - 1)).Shown(), 9999);
    for (int line = lastFullLine; line < 5000; ++line)
    {
        t.ScrollTo(Vector2(0, static_cast<float>(line) * pitch));
    }
    // The last line is shown by the right rows.
    EXPECT_EQ(t.list->DisplayedContentIndex(), 2 * 4999);
    EXPECT_EQ(t.Slot(0).Shown(), 9998);
    EXPECT_EQ(t.Slot(1).Shown(), 9999);
    // Slot 2 would need record 10000, which is past the end.
    EXPECT_FALSE(t.SlotObject(2).ActiveSelf());
}
