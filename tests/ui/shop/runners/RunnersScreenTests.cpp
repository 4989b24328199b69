// The runners screen in the lobby, over the frontend service on the scripted server: it opens on the selected
// runner, a touched row focuses its runner, the select button sends the runner with its skin and closes,
// back leaves every row on the selected runner, a skin row equips its skin, and the upgrade popup refuses
// what the account cannot pay and locks the back key while an upgrade runs.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "definition/hero.pb.h"
#include "framework/sound/SoundManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserHero.h"
#include "platform/render/VideoPlayer.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Toggle.h"
#include "ui/AnnouncementUI.h"
#include "ui/shop/RunnerSlot.h"
#include "ui/shop/RunnerUpgradeStatSlotUI.h"
#include "ui/shop/RunnerUpgradeUI.h"
#include "ui/shop/RunnersUI.h"
#include "ui/shop/SkinSlotUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::RunnerSlot;
using UI::RunnersUI;
using UI::RunnerUpgradeUI;
using UI::SkinSlotUI;

// Choosing a runner and equipping a skin go through this same call; the skinonly field of the
// request tells them apart.
constexpr const char* kSelectHeroCall = "/frontend.Hero/SelectHero";
constexpr const char* kUpgradeHeroCall = "/frontend.Hero/UpgradeHero";
constexpr const char* kSelectButton = "Center/RunnersUI/Detail/SelectButton";
constexpr const char* kSelectLabel = "Center/RunnersUI/Detail/SelectButton/Label";
constexpr const char* kRunnersList = "Center/RunnersUI/Lists/RunnersList";
constexpr const char* kSkinsList = "Center/RunnersUI/Lists/SkinsList";
constexpr const char* kUpgradeButton = "Top/RunnerUpgradeUI/Panel/UpgradeButton";

// Every RunnerUIEvent raised while it lives.
struct RunnerEvents final : Platform::EventListener<UI::RunnerUIEvent>
{
    // The bus is given a reference to this object, so the destructor has to unregister it before
    // the object goes; otherwise a later event would reach a dead listener. Only events raised
    // after construction are recorded, which makes the place of the declaration in a test matter.
    RunnerEvents() { Platform::EventBus::Register<UI::RunnerUIEvent>(*this); }
    ~RunnerEvents() override { Platform::EventBus::Unregister<UI::RunnerUIEvent>(*this); }
    void OnEvent(const UI::RunnerUIEvent& e) override { seen.push_back(e); }
    std::vector<UI::RunnerUIEvent> seen;
};

class RunnersScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        // The account is synced after the lobby's own puzzle sync has ended, so the tests start
        // from known user data: runner 1 selected in skin 101.
        SyncAccount();
    }

    RunnersUI& Open()
    {
        RunnersUI* screen = ScreenManager().OpenUI<RunnersUI>();
        EXPECT_NE(screen, nullptr) << "the lobby lists the runners screen";
        // The rows may not be filled yet when OpenUI returns, so frames are stepped until at least
        // one holds a runner, and two more before the caller reads the screen.
        StepUntilTrue([&] { return !Rows().empty(); });
        Step(2);
        return *screen;
    }

    // The list rows that hold a runner and are shown.
    std::vector<RunnerSlot*> Rows()
    {
        std::vector<RunnerSlot*> rows;
        for (Core::UI::ISlotUI* slot :
             Screens().Get<Core::UI::VTScrollListUIBase>(kRunnersList).SlotComponents())
        {
            auto* row = dynamic_cast<RunnerSlot*>(slot);
            // A slot can exist without data or be hidden, and either kind is skipped. Row and the
            // tests read SlotData() without a null check on the strength of this filter. The
            // hierarchy test also means that nothing is returned once the screen is hidden.
            if (row != nullptr && row->SlotData() != nullptr && row->gameObject().ActiveInHierarchy())
            {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // Returns null when the runner has no shown row, so a runner that is hidden or not listed
    // cannot be tapped through it.
    RunnerSlot* Row(std::int32_t runnerId)
    {
        for (RunnerSlot* row : Rows())
        {
            if (row->SlotData()->RunnerId == runnerId)
            {
                return row;
            }
        }
        return nullptr;
    }
    std::vector<SkinSlotUI*> SkinRows()
    {
        std::vector<SkinSlotUI*> rows;
        for (Core::UI::ISlotUI* slot :
             Screens().Get<Core::UI::VTScrollListUIBase>(kSkinsList).SlotComponents())
        {
            auto* row = dynamic_cast<SkinSlotUI*>(slot);
            if (row != nullptr && row->SlotData() != nullptr && row->gameObject().ActiveInHierarchy())
            {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // A tap on the middle of a row.
    void Tap(Platform::RectTransform& rect)
    {
        // The corners come from the last layout, so the layout is brought up to date first;
        // otherwise the press could land where the row used to be.
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        rect.GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (40, 100) and
        // (340, 300) give (190, 200).
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
    bool SelectInteractable() { return Screens().Get<Platform::Button>(kSelectButton).IsInteractable(); }
    static std::string Text(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }
};

TEST_F(RunnersScreen, OpensOnTheSelectedRunnerAndFocusesATouchedRow)
{
    Open();
    // Every runner of the content set is displayed; the synced account plays runner 1.
    ASSERT_EQ(Rows().size(), Engine::Data::DataManager::Instance().AllHeroes().size());
    for (RunnerSlot* row : Rows())
    {
        // Focused and selected are separate: the focused runner is the one the detail side shows,
        // the selected one is the account's choice. They agree on opening and part as soon as
        // another row is touched.
        EXPECT_EQ(row->FocusedRunnerId(), 1);
        EXPECT_EQ(row->SelectedRunnerId(), 1);
    }
    EXPECT_EQ(Screens().Text("Center/RunnersUI/Detail/Name"),
              Engine::Data::DataManager::Instance().GetHero(1)->FullName());
    EXPECT_EQ(Screens().Text(kSelectLabel), Text("select_button_selected"));
    // The button has nothing to do for the runner that is already selected, so it is off and its
    // label says so.
    EXPECT_FALSE(SelectInteractable());
    // The mastery panel shows the focused runner's mastery level and opens its track.
    const auto masteryOf = [](std::int32_t runner)
    {
        for (const Engine::UserHero& hero : Engine::IUserDataManager::Instance()->UserData().Heroes)
        {
            if (hero.HeroId == runner)
            {
                return std::to_string(hero.MasteryLevel);
            }
        }
        return std::string();
    };
    EXPECT_EQ(Screens().Text("Center/RunnersUI/Detail/MasteryInfo/Level"), masteryOf(1));
    EXPECT_TRUE(
        Screens().Get<Platform::Button>("Center/RunnersUI/Detail/MasteryInfo/Button").IsInteractable());

    RunnerSlot* second = Row(2);
    ASSERT_NE(second, nullptr);
    Tap(*second->RectTransform());
    // The focus, label and button are read with no frame stepped after the tap, so all three have
    // to follow within the touch itself.
    EXPECT_EQ(second->FocusedRunnerId(), 2);
    EXPECT_EQ(Screens().Text(kSelectLabel), Text("select_button"));
    EXPECT_TRUE(SelectInteractable());

    // A runner the account lacks is offered for sale.
    RunnerSlot* third = Row(3);
    ASSERT_NE(third, nullptr);
    Tap(*third->RectTransform());
    EXPECT_EQ(Screens().Text(kSelectLabel), Text("buy_runner"));
    EXPECT_FALSE(Screens().Shown("Center/RunnersUI/Detail/RankUpButton"));
    EXPECT_FALSE(
        Screens().Get<Platform::Button>("Center/RunnersUI/Detail/MasteryInfo/Button").IsInteractable())
        << "no mastery track for a runner the account lacks";
}

TEST_F(RunnersScreen, SelectSendsTheRunnerWithItsSkinAndCloses)
{
    Open();
    Tap(*Row(2)->RectTransform());
    frontend::SelectHeroResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    // The answer carries the account's state after the choice, so it names runner 2 and skin 201
    // in place of the sample's selection. It has to be queued before the click that sends the
    // call.
    answer.mutable_userstate()->set_selectedheroid("2");
    answer.mutable_userstate()->set_selectedskinid("201");
    server.Enqueue(kSelectHeroCall, CallScript().Answer(answer));
    // The rows are collected while the screen is open, because Rows() leaves out slots that are no
    // longer active and would come back empty after closing.
    std::vector<RunnerSlot*> rows = Rows();

    Screens().Click(kSelectButton);
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<RunnersUI>(); }));

    const auto calls = server.Calls(kSelectHeroCall);
    ASSERT_EQ(calls.size(), 1u);
    const auto request = calls[0].Request<frontend::SelectHeroRequest>();
    EXPECT_EQ(request.heroid(), "2");
    // The player touched no skin, so the 201 in the request was filled in by the screen along with
    // runner 2.
    EXPECT_EQ(request.skinid(), "201");
    EXPECT_FALSE(request.skinonly());
    for (RunnerSlot* row : rows)
    {
        // Closing must leave the kept rows on the new choice, or the list would open next time
        // with the old runner marked.
        EXPECT_EQ(row->SelectedRunnerId(), 2);
    }
}

TEST_F(RunnersScreen, FailedSelectionShowsItsMessageAndKeepsTheScreen)
{
    Open();
    Tap(*Row(2)->RectTransform());
    server.Enqueue(kSelectHeroCall, CallScript().Fail(grpc::StatusCode::INVALID_ARGUMENT, "refused"));

    Screens().Click(kSelectButton);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    Step(2);
    // The message is the screen's own constant; the server's "refused" does not reach the player.
    EXPECT_EQ(Screens().Text("Top/AnnouncementUI/Panel/Message"), RunnersUI::kSelectFailedText);
    // The screen stays open after the failure, so the player can try again or pick another runner.
    EXPECT_TRUE(ScreenManager().IsOpenedUI<RunnersUI>());
}

TEST_F(RunnersScreen, BackLeavesEveryRowOnTheSelectedRunner)
{
    Open();
    Tap(*Row(2)->RectTransform());
    std::vector<RunnerSlot*> rows = Rows();

    // Listening starts after the tap on runner 2, so the events of that tap are not among those
    // recorded and the last one seen belongs to the closing.
    RunnerEvents events;

    Screens().Click("Center/RunnersUI/BackButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<RunnersUI>(); }));
    // A touched row is only a preview: leaving by the back button sends nothing, and the account
    // keeps runner 1.
    EXPECT_TRUE(server.Calls(kSelectHeroCall).empty());
    // back() on an empty vector is undefined, so this has to stop the test before the event is
    // read.
    ASSERT_FALSE(events.seen.empty());
    // Going back raises a selection of the account's own runner and skin, 1 and 101, which undoes
    // the preview of runner 2 for those who listen.
    EXPECT_EQ(events.seen.back().EventType, UI::RunnerUIEvent::E::SelectRunner);
    EXPECT_EQ(events.seen.back().RunnerId, 1);
    EXPECT_EQ(events.seen.back().SkinId, 101);
    for (RunnerSlot* row : rows)
    {
        EXPECT_EQ(row->SelectedRunnerId(), 1);
        EXPECT_EQ(row->FocusedRunnerId(), 2) << "closing selects; it does not move the focus";
    }
}

TEST_F(RunnersScreen, SkinRowsMarkTheWornSkinAndEquipAnOwnedOne)
{
    Open();
    Screens().Click("Center/RunnersUI/Tabs/SkinsTab");
    // The focused runner 1 has three skins, so the wait ends when three filled rows are shown.
    ASSERT_TRUE(StepUntilTrue([&] { return SkinRows().size() == 3; }));
    EXPECT_FALSE(Screens().Shown(kRunnersList));
    SkinSlotUI* owned = nullptr;
    for (SkinSlotUI* row : SkinRows())
    {
        EXPECT_EQ(row->SlotData()->HeroId(), 1);
        const bool worn = row->SlotData()->Id() == 101;
        // Each row is compared with its own expected state, so the marker has to be on for 101 and
        // off for the other two.
        EXPECT_EQ(row->gameObject().transform().Find("Equipped")->gameObject().ActiveSelf(), worn)
            << row->SlotData()->Id();
        if (row->SlotData()->Id() == 102)
        {
            owned = row;
        }
    }
    ASSERT_NE(owned, nullptr);
    frontend::SelectHeroResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    server.Enqueue(kSelectHeroCall, CallScript().Answer(answer));

    // Turning the toggle off acts like turning it on.
    RunnerEvents events;
    Platform::Toggle& toggle = *owned->gameObject().GetComponent<Platform::Toggle>();
    // The toggle is flipped from whatever state it is in, so the test holds whether the row starts
    // on or off. Either change has to send the equip.
    toggle.SetIsOn(!toggle.IsOn());
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSelectHeroCall).size() == 1; }));
    const auto request = server.Calls(kSelectHeroCall)[0].Request<frontend::SelectHeroRequest>();
    EXPECT_EQ(request.heroid(), "1");
    EXPECT_EQ(request.skinid(), "102");
    // skinonly marks the call as a change of skin for runner 1, in contrast to the select button,
    // which sends false.
    EXPECT_TRUE(request.skinonly());
    // The answer ends the equip with the skin's event for its runner.
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            // Other events may be raised around the equip, so the whole record is searched for the
            // one with runner 1 and skin 102 rather than its last entry.
            return std::any_of(events.seen.begin(), events.seen.end(),
                               [](const UI::RunnerUIEvent& e) {
                                   return e.EventType == UI::RunnerUIEvent::E::SelectSkin &&
                                          e.RunnerId == 1 && e.SkinId == 102;
                               });
        }));
}

TEST_F(RunnersScreen, UpgradeLocksTheBackKeyUntilTheCallEndsAndPlaysTheRankUpOnce)
{
    Open();
    Screens().Click("Center/RunnersUI/Detail/RankUpButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<RunnerUpgradeUI>(); }));
    Step(2);
    RunnerUpgradeUI& popup = *ScreenManager().GetUI<RunnerUpgradeUI>();
    EXPECT_EQ(popup.HeroId(), 1);
    ASSERT_TRUE(popup.IsUpgradable()) << "runner 1 at level 2 costs 400 gold and 4 cards of 1200 and 7";

    frontend::UpgradeHeroResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    // The delay of 100 ms keeps the call running past the click, so that the locked state below
    // can be seen before the answer ends it.
    server.Enqueue(kUpgradeHeroCall, CallScript().Delay(std::chrono::milliseconds(100)).Answer(answer));
    // The counter is shared by the whole sound manager, so the test remembers its value here and
    // checks that it has grown, not what it is.
    const std::uint64_t sounds = Core::SoundManager::Instance().PlayRequests();

    Screens().Click(kUpgradeButton);
    // No frame is stepped after the click: the back key and the button have to be locked within
    // the click itself, or a second tap in the same frame could send a second upgrade.
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    EXPECT_FALSE(Screens().Get<Platform::Button>(kUpgradeButton).IsInteractable());
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    EXPECT_EQ(server.Calls(kUpgradeHeroCall).size(), 1u);
    EXPECT_GT(Core::SoundManager::Instance().PlayRequests(), sounds);
    // The button comes back with the back key; if either stayed locked after the call, the player
    // would be stuck in the popup or unable to upgrade again.
    EXPECT_TRUE(Screens().Get<Platform::Button>(kUpgradeButton).IsInteractable());
    auto& firstStat = Screens().Get<UI::RunnerUpgradeStatSlotUI>("Top/RunnerUpgradeUI/Panel/Stats/Row0");
    EXPECT_TRUE(firstStat.IsEffectRunning());

    // A plain refresh for the same runner has to end the effect. The rank up belongs to the
    // refresh that follows a successful upgrade and must not start again whenever the popup is
    // redrawn.
    popup.RefreshUI(1);
    EXPECT_FALSE(firstStat.IsEffectRunning()) << "a refresh after the upgrade's does not replay the effect";
}

TEST_F(RunnersScreen, UpgradePopupPlaysTheSkillsVideoIntoItsPictureUntilItCloses)
{
    Open();
    Screens().Click("Center/RunnersUI/Detail/RankUpButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<RunnerUpgradeUI>(); }));
    Step(2);
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::Instance().GetHero(1);
    ASSERT_NE(hero, nullptr);
    // The popup's own static lookup picks the skill, so the expected clip comes from the same rule
    // that the popup follows for its hero.
    const Engine::Data::SkillData* skill = RunnerUpgradeUI::SkillOf(*hero);
    ASSERT_NE(skill, nullptr);
    auto& video = Screens().Get<Platform::VideoPlayer>("Top/RunnerUpgradeUI/Panel/Video");
    auto& picture = Screens().Get<Platform::RawImage>("Top/RunnerUpgradeUI/Panel/Video");
    EXPECT_EQ(video.ClipAddress(), skill->VideoPath);
    // Two null textures would compare equal below, so the player's texture is checked first.
    ASSERT_NE(video.TargetTexture(), nullptr) << "the popup gives the player a texture to play into";
    EXPECT_EQ(picture.TargetTexture(), video.TargetTexture())
        << "the picture shows what the video plays into";
    EXPECT_GE(video.StillsShown(), 1);

    // The popup is closed through the screen manager and not by a button, so the video has to stop
    // on hiding itself, whatever caused it.
    ASSERT_TRUE(ScreenManager().CloseUI<RunnerUpgradeUI>());
    Step(2);
    EXPECT_TRUE(video.ClipAddress().empty()) << "a hidden popup stops its video and lets the clip go";
}

TEST_F(RunnersScreen, UpgradeTheAccountCannotPayIsRefusedWithoutACall)
{
    commons::UserState poor = UserStateSamples::Accepted();
    poor.mutable_userdata()->set_heromaterial(0);
    frontend::SyncResponse synced;
    *synced.mutable_userstate() = poor;
    // The sync in SetUp has already loaded the sample account, so the state without cards becomes
    // the default answer and a second sync fetches it. Both have to happen before the screen opens
    // and reads the account.
    server.SetDefault(kSyncCall, CallScript().Answer(synced));
    SyncAccount();
    Open();
    Screens().Click("Center/RunnersUI/Detail/RankUpButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<RunnerUpgradeUI>(); }));
    Step(2);

    // The button can still be pressed without enough cards; the press is answered with an
    // announcement and the check is made before a request is sent.
    Screens().Click(kUpgradeButton);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    Step(2);
    EXPECT_EQ(Screens().Text("Top/AnnouncementUI/Panel/Message"), Text(RunnerUpgradeUI::kNotEnoughKey));
    EXPECT_TRUE(server.Calls(kUpgradeHeroCall).empty());
    // The account has 0 cards and runner 1's next level asks for 4, so the cost shows the
    // shortfall while the gold is left as it was.
    EXPECT_EQ(Screens().Text("Top/RunnerUpgradeUI/Panel/CardCost/Text"), "0/4");
}

} // namespace
} // namespace Vantrel::Testing
