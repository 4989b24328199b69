// The loot-box opening in the lobby with its shipped prefab and animators: the real animator drives the steps
// as the clock runs (the box model's appear and disappear states report their end, the closing states call
// Close), taps go through the screen's tap area.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/OutOfGameUIRoot.h"
#include "data/tables/EnumTraits.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/support/rewards/RewardTables.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/rewards/LootBoxCamController.h"
#include "ui/rewards/LootBoxModelController.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/LootBoxSequenceEvent.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::LootBoxTier;
using UI::Rewards::LootBoxReward;
using UI::Rewards::LootBoxRewardUI;
using UI::Rewards::LootBoxSequenceEvent;
using Seq = LootBoxSequenceEvent::E;

// Every step that starts, in order.
class SequenceLog final : public Platform::EventListener<LootBoxSequenceEvent>
{
public:
    // Listens from construction on, so a log made before the screen opens also catches the very
    // first step.
    SequenceLog() { Platform::EventBus::Register<LootBoxSequenceEvent>(*this); }
    // The bus refers to this object, so it must let go before the log dies at the end of its
    // scope.
    ~SequenceLog() override { Platform::EventBus::Unregister<LootBoxSequenceEvent>(*this); }
    void OnEvent(const LootBoxSequenceEvent& event) override
    {
        // The same event type also reports other states of a step. Counting only the starts gives
        // one entry for each time a step runs.
        if (event.State == LootBoxSequenceEvent::AnimState::Start)
        {
            started.push_back(event.Sequence);
        }
    }
    std::vector<Seq> started;
};

class LootBoxOpeningScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SyncAccount();
    }

    // The screen can still be looked up after it has closed, which the sound test relies on when
    // it reads the finished list.
    LootBoxRewardUI& Screen() { return *ScreenManager().GetUI<LootBoxRewardUI>(); }
    bool Open() { return ScreenManager().IsOpenedUI<LootBoxRewardUI>(); }
    void Tap() { Screens().Click("Center/LootBoxRewardUI/TapArea"); }

    // Makes a box from pairs of content id and amount, kept in the given order. No pairs make an
    // empty box, which is a valid input of the opening.
    static LootBoxReward Box(LootBoxTier tier, const std::vector<std::pair<int, int>>& rewards)
    {
        std::vector<frontend::RewardClaimEntry> entries;
        for (const auto& [id, amount] : rewards)
        {
            entries.push_back(RewardTables::Entry(id, amount));
        }
        return LootBoxReward(tier, entries);
    }
    // Steps until the screen takes taps (or has closed), within a generous bound; a box that comes in is
    // waited for until it idles (a tap while it appears opens it at once).
    bool WaitForTouch()
    {
        // A closed screen counts as success too, so that waiting after the last tap does not run
        // into the bound. Callers that go on to tap have to check Open() again.
        return StepUntilTrue(
            [&]
            { return !Open() || (Screen().TouchEnabled() && Screen().CurrentSequence() != Seq::BoxAppear); });
    }
    // Taps whenever the screen takes a tap until it closes; the number of taps it took.
    int TapToTheEnd(int limit = 30)
    {
        int taps = 0;
        // The limit keeps a screen that never closes from looping for ever; the tap count returned
        // is then the limit itself.
        while (Open() && taps < limit)
        {
            // Ends the loop when the wait ran out or when the screen closed during it. In both
            // cases a tap would have nothing to hit and must not be counted.
            if (!WaitForTouch() || !Open())
            {
                break;
            }
            Tap();
            ++taps;
        }
        // The last tap only starts the closing animation, so the real close is awaited here. The
        // result is not returned; callers check Open() themselves.
        StepUntilTrue([&] { return !Open(); });
        return taps;
    }
};

TEST_F(LootBoxOpeningScreen, TheSequenceRunsToItsEndOnTheRealAnimator)
{
    struct Case
    {
        std::string label;
        std::vector<LootBoxReward> boxes;
        std::vector<Seq> started;
        int taps;
        std::size_t total;
    };
    // In the first row tap 1 opens the box and shows the first reward, taps 2 and 3 show the
    // others, tap 4 sends the box away and brings the list, and tap 5 closes: five in all. The
    // full list appears only when the total holds more than one reward, so the last row, with two
    // boxes but one reward, closes directly after four taps. An empty box still runs through its
    // whole sequence.
    const std::vector<Case> cases{
        {"one box of three",
         {Box(LootBoxTier::Rare, {{9001, 10}, {20001, 1}, {9008, 5}})},
         {Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::ShowNextReward,
          Seq::ShowNextReward, Seq::BoxDisappear, Seq::ShowAllRewards, Seq::UICloseFromAllRewards},
         5,
         3},
        {"one box of one",
         {Box(LootBoxTier::Common, {{9002, 3}})},
         {Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::BoxDisappear,
          Seq::UICloseFromSingleReward},
         2,
         1},
        {"two boxes of one",
         {Box(LootBoxTier::Common, {{9001, 100}}), Box(LootBoxTier::Epic, {{9002, 5}})},
         {Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::BoxDisappear,
          Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::BoxDisappear,
          Seq::ShowAllRewards, Seq::UICloseFromAllRewards},
         5,
         2},
        {"an empty box first",
         {Box(LootBoxTier::Legendary, {}), Box(LootBoxTier::Common, {{9001, 1}})},
         {Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::BoxDisappear,
          Seq::UIOpen, Seq::BoxAppear, Seq::BoxIdle, Seq::BoxOpen, Seq::ShowFirstReward, Seq::BoxDisappear,
          Seq::UICloseFromSingleReward},
         4,
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A new log for each case, made before the opening so that UIOpen is recorded.
        SequenceLog log;
        int closed = 0;
        LootBoxRewardUI::Open(c.boxes, [&closed] { ++closed; });
        Step();
        ASSERT_TRUE(Open());
        // The total is complete as soon as the screen is open, before the first box has been
        // tapped.
        EXPECT_EQ(Screen().TotalRewards().size(), c.total);
        EXPECT_EQ(TapToTheEnd(), c.taps);
        EXPECT_FALSE(Open());
        EXPECT_EQ(log.started, c.started);
        // The callback belongs to the opening as a whole and runs once, however many boxes were
        // shown.
        EXPECT_EQ(closed, 1);
        Step();
    }
}

TEST_F(LootBoxOpeningScreen, ItsSoundsAreAskedForInOrder)
{
    // The entries are given as gold, power-up, material and gem, which is not the order they are
    // shown in: the screen sorts them by kind.
    LootBoxRewardUI::Open({Box(LootBoxTier::Rare, {{9001, 10}, {20001, 1}, {9008, 5}, {9002, 1}})}, {});
    Step();
    TapToTheEnd();
    // Gold, Gem, PowerUp, RunnerMaterial in the shown order; a gem has no sound.
    const std::vector<int> expected{20010, 20011, 20012, 20013, 0, 20014, 20015};
    EXPECT_EQ(Screen().RequestedSounds(), expected);
}

TEST_F(LootBoxOpeningScreen, CloseSkipsTheRemainingBoxesAndTheListHoldsEveryBoxsRewardsMerged)
{
    // Gold comes in two of the boxes so that merging can be seen, and the third box stays unopened
    // so that skipping can be seen.
    LootBoxRewardUI::Open({Box(LootBoxTier::Common, {{9001, 100}}),
                           Box(LootBoxTier::Rare, {{9001, 50}, {9002, 3}}),
                           Box(LootBoxTier::Epic, {{9008, 7}})},
                          {});
    Step();
    ASSERT_TRUE(Open());
    // The first box: open, reveal, then on to the second, which comes in and idles.
    for (int tap = 0; tap < 2; ++tap)
    {
        // The first tap opens the box and reveals its only reward, the second sends it away and
        // starts the next box.
        ASSERT_TRUE(WaitForTouch());
        Tap();
    }
    // Waits for the idle step by name, because the close button has to be pressed while the second
    // box is still unopened.
    ASSERT_TRUE(
        StepUntilTrue([&] { return Screen().CurrentSequence() == Seq::BoxIdle && Screen().TouchEnabled(); }));
    Screens().Click("Center/LootBoxRewardUI/CloseButton");
    ASSERT_TRUE(StepUntilTrue([&] { return Screen().CurrentSequence() == Seq::ShowAllRewards; }));
    const auto& total = Screen().TotalRewards();
    // Four entries become three: gold adds up to 100 + 50 = 150, then come the gems of the second
    // box and the material of the third, though neither box was opened.
    ASSERT_EQ(total.size(), 3u);
    EXPECT_EQ(total[0].ContentId, RewardTables::kGold);
    EXPECT_EQ(total[0].Amount, 150);
    EXPECT_EQ(total[1].ContentId, RewardTables::kGem);
    EXPECT_EQ(total[2].ContentId, RewardTables::kMaterial);
    // On the list the close button does nothing; a tap closes.
    Screens().Click("Center/LootBoxRewardUI/CloseButton");
    // Gives a close that was wrongly started a full second to show itself; checking right after
    // the click could miss it.
    StepSeconds(1.0f);
    EXPECT_EQ(Screen().CurrentSequence(), Seq::ShowAllRewards);
    EXPECT_TRUE(Open());
    Tap();
    EXPECT_TRUE(StepUntilTrue([&] { return !Open(); }));
}

TEST_F(LootBoxOpeningScreen, TapsAreRefusedWhileABoxLeavesAndTheLayersScreensComeBackAtTheClose)
{
    // Remembers which screens of the centre layer were switched on before the opening. Only these
    // are expected back, so a screen that was already hidden is not asked for.
    std::vector<Platform::GameObject*> shownBefore;
    Platform::Transform& layer = ScreenManager().GetUILayer(Core::UILayerType::Center);
    for (std::size_t i = 0; i < layer.ChildCount(); ++i)
    {
        if (layer.GetChild(i).gameObject().ActiveSelf())
        {
            shownBefore.push_back(&layer.GetChild(i).gameObject());
        }
    }
    ASSERT_TRUE(UI::ILootBoxRewardUI::Instance() != nullptr);
    // Goes through the interface, as callers that know only the core module do, with plain tiers
    // and entries instead of LootBoxReward objects.
    UI::ILootBoxRewardUI::Instance()->Open({{LootBoxTier::Common, {RewardTables::Entry(9001, 1)}},
                                            {LootBoxTier::Rare, {RewardTables::Entry(9002, 1)}}},
                                           {});
    Step();
    ASSERT_TRUE(Open());
    for (Platform::GameObject* screen : shownBefore)
    {
        // Checks each screen's own flag: the opening switches its neighbours off one by one, while
        // the layer that also holds the opening stays on.
        EXPECT_FALSE(screen->ActiveSelf()) << screen->Name() << " stays shown under the opening";
    }
    ASSERT_TRUE(WaitForTouch());
    Tap(); // opens, reveals the only reward
    ASSERT_TRUE(WaitForTouch());
    Tap(); // the box leaves
    // Read straight after the tap, with no step between, so the box is still on its way out.
    EXPECT_EQ(Screen().CurrentSequence(), Seq::BoxDisappear);
    EXPECT_FALSE(Screen().TouchEnabled());
    // This tap must neither skip the leaving animation nor reach the next box, so the step stays
    // the same.
    Tap();
    EXPECT_EQ(Screen().CurrentSequence(), Seq::BoxDisappear);
    TapToTheEnd();
    for (Platform::GameObject* screen : shownBefore)
    {
        EXPECT_TRUE(screen->ActiveSelf()) << screen->Name() << " is not shown again";
    }
}

TEST_F(LootBoxOpeningScreen, TheBoxStandsBeforeTheSceneCameraWhileItOpensAndThePlaceBeforeTakesTheCameraBack)
{
    // The lobby's world camera, as the lobby scene makes it, placed by a room's virtual camera.
    Platform::Camera& main = Engine::OutOfGameUIRoot::BuildLobbyCamera();
    // A virtual camera away from the origin gives the main camera a definite place to return to.
    // The distance check after the step proves that the main camera follows it before the opening
    // takes over.
    Platform::GameObject& room = Platform::GameObject::Create("RoomCamera");
    room.transform().SetPosition({0.0f, 2.0f, -6.0f});
    room.AddComponent<UI::LobbyVirtualCamera>();
    Step();
    ASSERT_NEAR((main.transform().Position() - room.transform().Position()).Magnitude(), 0.0f, 1e-3f);

    auto& rig = Screens().Get<UI::Rewards::LootBoxCamController>("Center/LootBoxRewardUI/LootBoxCam");
    EXPECT_EQ(rig.Model(), nullptr) << "the model is made on the first opening only";
    UI::Rewards::LootBoxModelController* first = nullptr;
    // Two openings with different tiers: the second must switch the shown model over from Epic to
    // Common and reuse the object made by the first.
    for (const LootBoxTier tier : {LootBoxTier::Epic, LootBoxTier::Common})
    {
        SCOPED_TRACE(Engine::Data::EnumToString(tier));
        LootBoxRewardUI::Open({Box(tier, {{9001, 10}})}, {});
        // By the idle step the model has been made and the view has moved to the box, so the
        // positions below can be compared exactly.
        ASSERT_TRUE(StepUntilTrue([&] { return Screen().CurrentSequence() == Seq::BoxIdle; }));
        Step();
        UI::Rewards::LootBoxModelController* model = rig.Model();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->gameObject().ActiveInHierarchy());
        // The model hangs under the rig's camera space, so it keeps its place relative to the
        // loot-box camera wherever the rig stands.
        EXPECT_EQ(&model->transform().Parent()->gameObject(), &rig.CamSpace()->gameObject());
        for (const LootBoxTier shown : {LootBoxTier::Common, LootBoxTier::Rare, LootBoxTier::Epic})
        {
            // The model object carries a variant for each tier, and only the one of the opened box
            // may be active.
            EXPECT_EQ(model->ModelOf(shown)->gameObject().ActiveSelf(), shown == tier);
        }
        // The camera stands where the loot-box camera is, looking at the box.
        EXPECT_NEAR((main.transform().Position() - rig.VirtualCamera()->transform().Position()).Magnitude(),
                    0.0f, 1e-3f);
        const Platform::Vector3 toBox = rig.CamSpace()->Position() - main.transform().Position();
        // For unit vectors the dot product is the cosine of the angle between them; above 0.95 the
        // box lies within about 18 degrees of the view's centre.
        EXPECT_GT(Platform::Vector3::Dot(toBox.Normalized(), main.transform().Forward()), 0.95f);

        TapToTheEnd();
        // The room's camera gets the view back on a step after the close, so the position is read
        // only after one more.
        Step();
        EXPECT_FALSE(model->gameObject().ActiveSelf()) << "the model stays hidden after the close";
        EXPECT_NEAR((main.transform().Position() - room.transform().Position()).Magnitude(), 0.0f, 1e-3f)
            << "the room's camera takes the view back";
        // The first round only remembers the model, so the comparison below says something from
        // the second round on.
        if (first == nullptr)
        {
            first = model;
        }
        EXPECT_EQ(model, first) << "a second opening makes a second model";
    }
}

TEST_F(LootBoxOpeningScreen, WithoutTheBoxModelTheRewardsGoToThePopupAndNothingBlocksInput)
{
    // The model's asset cannot be loaded.
    Screens()
        .Get<UI::Rewards::LootBoxCamController>("Center/LootBoxRewardUI/LootBoxCam")
        .SetModelAsset("ui/rewards/NoSuchLootBoxModel");
    Step();
    int closed = 0;
    // Gold comes in both boxes, so the popup is expected to get the merged list: 10 + 5 = 15 gold
    // and 2 of 9002, two entries instead of three.
    LootBoxRewardUI::Open(
        {Box(LootBoxTier::Rare, {{9001, 10}, {9002, 2}}), Box(LootBoxTier::Epic, {{9001, 5}})},
        [&closed] { ++closed; });
    Step();
    // The opening must not stay up without its model, and the loading overlay must go as well,
    // since either would keep the player from reaching the popup.
    EXPECT_FALSE(Open());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>()) << "the loading overlay stays";
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    const auto& shown = ScreenManager().GetUI<UI::CommonRewardPopupUI>()->Rewards();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Amount, 15);
    // The close callback waits for the popup.
    EXPECT_EQ(closed, 0);
    // With two rewards in the popup the first tap only moves on to the second one; it takes the
    // next tap to close it and run the callback.
    Screens().Click("Top/CommonRewardPopupUI/TapArea");
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    Screens().Click("Top/CommonRewardPopupUI/TapArea");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace Vantrel::Testing
