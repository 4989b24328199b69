// The scroll-list sample as the lobby scene places it from its screen list: once shown, its two recycled
// lists hold the records set on it, the rows drawing icon, name and cost, one list down and one across.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/lobby/SampleHorizontalSlotUI.h"
#include "ui/lobby/SampleVerticalSlotUI.h"
#include "ui/lobby/ScrollListSampleUI.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::Testing
{
namespace
{

using UI::Sample::SampleHorizontalSlotUI;
using UI::Sample::SampleVerticalSlotUI;
using UI::Sample::ScrollListSampleUI;

// Adds nothing to the lobby fixture; it gives the sample's case a suite name of its own.
class ScrollListSample : public LobbyScreenFixture
{
};

TEST_F(ScrollListSample, FillsBothListsFromItsRecordsWhenItStarts)
{
    EnterLobby(false);
    Platform::GameObject& placed = Screens().Find("Center/ScrollListSampleUI");
    // The object's own flag is read, so the check does not depend on whether its parents are
    // active.
    EXPECT_FALSE(placed.ActiveSelf()) << "nothing shows the sample in the lobby";
    placed.SetActive(true);
    // The lists are filled when the sample starts, so a few frames have to pass after it is
    // activated.
    Step(3);
    const auto* sample = placed.GetComponent<ScrollListSampleUI>();
    ASSERT_NE(sample, nullptr);
    Core::UI::VTScrollListUIBase* down = sample->VerticalScrollList();
    Core::UI::VTScrollListUIBase* across = sample->HorizontalScrollList();
    ASSERT_NE(down, nullptr);
    ASSERT_NE(across, nullptr);
    // Both lists must be ready before counts and slots are read; until then the slots need not be
    // bound to their records.
    ASSERT_TRUE(StepUntilTrue([&] { return down->IsScrollListReady() && across->IsScrollListReady(); }));

    ASSERT_EQ(down->FetchedDataCount(), 8);
    ASSERT_EQ(across->FetchedDataCount(), 6);
    EXPECT_EQ(across->GetOrientation(), Core::UI::Orientation::Horizontal);
    EXPECT_EQ(down->GetOrientation(), Core::UI::Orientation::Vertical);

    // The first two rows of each list, bound to the first two records.
    auto* first = dynamic_cast<SampleVerticalSlotUI*>(down->SlotComponents().at(0));
    auto* second = dynamic_cast<SampleVerticalSlotUI*>(down->SlotComponents().at(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The record is checked first and the drawn text after it, so a failure tells wrong data from
    // a row that did not draw it.
    EXPECT_EQ(first->SlotData()->name, "Gold pouch");
    EXPECT_EQ(first->transform().Find("Name")->gameObject().GetComponent<Platform::Text>()->GetText(),
              "Gold pouch");
    EXPECT_EQ(first->transform().Find("Cost")->gameObject().GetComponent<Platform::Text>()->GetText(), "100");
    ASSERT_NE(first->SlotData()->icon, nullptr) << "the icon is the atlas sprite of its name";
    EXPECT_EQ(first->SlotData()->icon->Name(), "IMG_ui_icon_gold_detail");
    // Anchored y grows upwards, so the row below has the smaller y.
    EXPECT_LT(second->RectTransform()->AnchoredPosition().y, first->RectTransform()->AnchoredPosition().y)
        << "the vertical list runs down";

    auto* left = dynamic_cast<SampleHorizontalSlotUI*>(across->SlotComponents().at(0));
    auto* right = dynamic_cast<SampleHorizontalSlotUI*>(across->SlotComponents().at(1));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->transform().Find("Name")->gameObject().GetComponent<Platform::Text>()->GetText(),
              "Shield");
    // The second record is read here, which shows that the rows are bound one by one and do not
    // all repeat the first.
    EXPECT_EQ(right->transform().Find("Cost")->gameObject().GetComponent<Platform::Text>()->GetText(), "75");
    // In the horizontal list a later row has the larger x.
    EXPECT_GT(right->RectTransform()->AnchoredPosition().x, left->RectTransform()->AnchoredPosition().x)
        << "the horizontal list runs across";
}

} // namespace
} // namespace Vantrel::Testing
