// The three common popups in the lobby a player reaches from the title: opened through their static openers
// and through the seams the lower layers hold, clicked through the event system, on the virtual clock.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "match/core/ui/IAnnouncementUI.h"
#include "match/core/ui/ICommonDialogUI.h"
#include "match/core/ui/ICommonLoadingUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/Time.h"
#include "session/launcher/ICommonLoadingUI.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Opens the notice, the dialog and the loading overlay, steps frames, and reads the result back
// from the scene objects at these paths. The actions handed to the popups append to a shared list,
// so a test can tell which ran, how often and in what order. Game time matters for the notice,
// whose close button stays disabled for a while after each opening, so tests step past that time
// before they click it. The last test builds a bare screen root instead of entering the lobby, to
// cover openings with no popup to show.
constexpr const char* kNotice = "Top/AnnouncementUI";
constexpr const char* kNoticeText = "Top/AnnouncementUI/Panel/Message";
constexpr const char* kNoticeClose = "Top/AnnouncementUI/Panel/CloseButton";
constexpr const char* kDialog = "Top/CommonDialogUI";
constexpr const char* kDialogText = "Top/CommonDialogUI/Panel/Message";
constexpr const char* kDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
constexpr const char* kDialogCancel = "Top/CommonDialogUI/Panel/CancelButton";
constexpr const char* kOverlay = "Top/CommonLoadingUI";

class CommonPopups : public LobbyScreenFixture
{
protected:
    void TearDown() override
    {
        // The time scale is static state that outlives a test, and one test sets it to 0.
        // Resetting it here keeps a stopped clock from reaching the next test if that one ends
        // early.
        Platform::Time::SetTimeScale(1.0f);
        LobbyScreenFixture::TearDown();
    }

    // What the popups' actions have run so far, oldest first. Google Test builds a new fixture for
    // each test, so it starts empty.
    std::vector<std::string> calls;
};

TEST_F(CommonPopups, ASecondNoticeReplacesTheTextAndTheActionAndOneCloseRunsOnlyTheLastActionOnce)
{
    EnterLobby();
    UI::AnnouncementUI::Open("first", [this] { calls.push_back("first"); }).Forget();
    Step();
    EXPECT_TRUE(Screens().Shown(kNotice));
    EXPECT_EQ(Screens().Text(kNoticeText), "first");
    StepSeconds(0.5f);
    UI::AnnouncementUI::Open("second", [this] { calls.push_back("second"); }).Forget();
    Step();
    EXPECT_EQ(Screens().Text(kNoticeText), "second");

    // The first opening's time ends; the second's keeps the button disabled for its own full time.
    StepSeconds(0.7f);
    // About 1.2 s after the first opening but only 0.7 s after the second, so the click lands on a
    // disabled button and neither closes the notice nor runs an action.
    Screens().Click(kNoticeClose);
    EXPECT_TRUE(Screens().Shown(kNotice));
    EXPECT_TRUE(calls.empty());

    StepSeconds(0.5f);
    Screens().Click(kNoticeClose);
    EXPECT_FALSE(Screens().Shown(kNotice));
    // The first action was replaced, not queued: one close runs one action.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    // Closed once more by the back key or a click: nothing runs again.
    UI::AnnouncementUI* notice = ScreenManager().GetUI<UI::AnnouncementUI>();
    ASSERT_NE(notice, nullptr);
    // Called directly, since the hidden button can no longer be clicked. The count stays at 1
    // because the action does not outlast the close that ran it.
    notice->OnClose();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CommonPopups, EveryOpeningOfTheNoticePlaysItsOpeningAnimationFromItsStart)
{
    EnterLobby();
    UI::AnnouncementUI::Open("first").Forget();
    Step();
    const Platform::Animator& animator = Screens().Get<Platform::Animator>(kNotice);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(UI::AnnouncementUI::kOpenState));
    EXPECT_TRUE(Screens().Shown("Top/AnnouncementUI/Panel"));
    // Long enough for the opening state to finish, so that finding the animator in it again below
    // can only mean a replay.
    StepSeconds(0.5f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName(UI::AnnouncementUI::kOpenState))
        << "the opening plays once";

    // The first notice was not closed, so the replay is checked on a notice that is still on
    // screen.
    UI::AnnouncementUI::Open("second").Forget();
    Step();
    const Platform::AnimatorStateInfo again = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(again.IsName(UI::AnnouncementUI::kOpenState));
    // Normalized time is the fraction of the state already played. A value below 0.5 one step
    // after opening rules out an animation left at its end.
    EXPECT_LT(again.normalizedTime, 0.5f) << "a second opening plays it again from its start";
}

TEST_F(CommonPopups, TheDefaultFontNoticeShowsItsOwnTextAndTheMaintenanceNoticeTheServersAnnouncement)
{
    EnterLobby();
    constexpr const char* kDefaultText = "Top/AnnouncementUI/Panel/DefaultMessage";
    // The default-font message is a text object of its own, hidden until an opening asks for it.
    EXPECT_FALSE(Screens().Shown(kDefaultText));
    UI::AnnouncementUI::OpenDefaultFont("before the fonts", [this] { calls.push_back("closed"); }).Forget();
    Step();
    EXPECT_TRUE(Screens().Shown(kDefaultText));
    EXPECT_EQ(Screens().Text(kDefaultText), "before the fonts");
    StepSeconds(1.2f);
    Screens().Click(kNoticeClose);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));

    UI::AnnouncementUI* notice = ScreenManager().OpenUI<UI::AnnouncementUI>();
    ASSERT_NE(notice, nullptr);
    // Called on the instance that OpenUI returned, not through a static opener, and given no
    // action. The action of the notice closed above must not run a second time.
    notice->OnOpenMaintenance().Forget();
    Step();
    const std::string announcement =
        Engine::Data::LocalizationManager::Instance().Get(Engine::Data::LocalizationKey::SERVER_ANNOUNCEMENT);
    EXPECT_EQ(Screens().Text(kNoticeText), announcement);
    // Without this check, a missing text would let two empty strings pass as a match.
    EXPECT_FALSE(announcement.empty());
    StepSeconds(1.2f);
    Screens().Click(kNoticeClose);
    EXPECT_EQ(calls.size(), 1u) << "the maintenance notice has no action";
}

TEST_F(CommonPopups, TheNoticeTaskEndsAfterTheEnableTimeOfGameTimeWhetherOrNotItIsClosed)
{
    EnterLobby();
    UI::AnnouncementUI* notice = ScreenManager().GetUI<UI::AnnouncementUI>();
    ASSERT_NE(notice, nullptr);
    // Read from the popup so that the steps below follow its configured value. It has to exceed
    // 0.1 because the first wait is that much shorter.
    const float enableTime = notice->ButtonEnableTime();
    ASSERT_GT(enableTime, 0.1f);

    Platform::Task<void> shown =
        UI::AnnouncementUI::Open("never closed", [this] { calls.push_back("closed"); });
    // Checks 0.1 s before the enable time and 0.1 s after it: for a time of 1 s, at 0.9 s and 1.1
    // s.
    StepSeconds(enableTime - 0.1f);
    EXPECT_FALSE(shown.IsCompleted());
    StepSeconds(0.2f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    // The task stands for the button's wait, not for the close: it has ended while the notice
    // still shows and its action has not run.
    EXPECT_TRUE(Screens().Shown(kNotice));
    EXPECT_TRUE(calls.empty());

    // With the game time stopped, the button stays disabled and the task waits, however long it shows.
    Screens().Click(kNoticeClose);
    ASSERT_FALSE(Screens().Shown(kNotice));
    Platform::Time::SetTimeScale(0.0f);
    Platform::Task<void> frozen = UI::AnnouncementUI::Open("frozen", [this] { calls.push_back("frozen"); });
    // Frames pass but scaled time does not, so even 200 of them bring the button no closer to
    // being enabled.
    Step(200);
    Screens().Click(kNoticeClose);
    EXPECT_TRUE(Screens().Shown(kNotice));
    EXPECT_FALSE(frozen.IsCompleted());
    Platform::Time::SetTimeScale(1.0f);
    StepSeconds(enableTime + 0.1f);
    EXPECT_TRUE(frozen.IsCompletedSuccessfully());
    Screens().Click(kNoticeClose);
    EXPECT_FALSE(Screens().Shown(kNotice));
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "frozen"}));
}

TEST_F(CommonPopups, TheDialogClosesBeforeItsActionSoTheActionCanAskAgain)
{
    EnterLobby();
    EXPECT_FALSE(Screens().Shown(kDialog));
    UI::CommonDialogUI::Open(
        "Leave the party?",
        [this]
        {
            calls.push_back(std::string("confirm, dialog open: ") +
                            (ScreenManager().IsOpenedUI<UI::CommonDialogUI>() ? "yes" : "no"));
            // Opened from inside the confirm action. If the dialog closed after its action instead
            // of before, that close would take this second question away.
            UI::CommonDialogUI::Open("Really?", [this] { calls.push_back("really"); }, {});
        },
        [this] { calls.push_back("cancel"); });
    Step();
    EXPECT_TRUE(Screens().Shown(kDialog));
    EXPECT_EQ(Screens().Text(kDialogText), "Leave the party?");

    Screens().Click(kDialogConfirm);
    // No frame is stepped after the click: the close, the action and the second opening all happen
    // within it.
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm, dialog open: no"}));
    EXPECT_TRUE(Screens().Shown(kDialog));
    EXPECT_EQ(Screens().Text(kDialogText), "Really?");

    // The second question came without a cancel action: cancel only closes, and the text goes.
    Screens().Click(kDialogCancel);
    EXPECT_FALSE(Screens().Shown(kDialog));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Screens().Text(kDialogText), "");

    // A second question while one shows replaces its text and both actions.
    UI::CommonDialogUI::Open(
        "A", [this] { calls.push_back("A"); }, [this] { calls.push_back("A cancel"); });
    // Confirming B must leave both of A's actions unrun, so the list grows by one entry, from 1 to
    // 2.
    UI::CommonDialogUI::Open("B", [this] { calls.push_back("B"); }, {});
    Step();
    EXPECT_EQ(Screens().Text(kDialogText), "B");
    Screens().Click(kDialogConfirm);
    EXPECT_EQ(calls.back(), "B");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CommonPopups, TheOverlayKeepsNoCountAndClosesItselfAtTheNextCompletedSceneSwitch)
{
    EnterLobby();
    UI::CommonLoadingUI::Open();
    UI::CommonLoadingUI::Open();
    Step();
    EXPECT_TRUE(Screens().Shown(kOverlay));
    // One close is enough after two openings; a counting overlay would still be showing.
    UI::CommonLoadingUI::Close();
    Step();
    EXPECT_FALSE(Screens().Shown(kOverlay));
    UI::CommonLoadingUI* overlay = ScreenManager().GetUI<UI::CommonLoadingUI>();
    ASSERT_NE(overlay, nullptr);
    // Closing by hand also drops the pending close at a scene switch, which the next opening sets
    // up again.
    EXPECT_FALSE(overlay->ClosesAtSceneSwitch());

    UI::CommonLoadingUI::Open();
    Step();
    ASSERT_TRUE(overlay->ClosesAtSceneSwitch());
    // Going from the lobby to the lobby still counts as a completed switch. The pointer comparison
    // that follows shows the overlay was carried over, not replaced by a fresh closed one.
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    // The same overlay arrives in the new scene, closed, and its hook is gone.
    ASSERT_EQ(ScreenManager().GetUI<UI::CommonLoadingUI>(), overlay);
    EXPECT_FALSE(Screens().Shown(kOverlay));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_FALSE(overlay->ClosesAtSceneSwitch());
}

TEST_F(CommonPopups, TheCacheKeepsOneOfEachPopupAcrossSceneSwitches)
{
    EnterLobby();
    const UI::AnnouncementUI* notice = ScreenManager().GetUI<UI::AnnouncementUI>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    EXPECT_EQ(ScreenManager().GetUI<UI::AnnouncementUI>(), notice);
    // Counting objects as well as comparing the pointer would reveal a spare copy left beside the
    // cached one by the repeated lobby loads.
    EXPECT_EQ(Platform::Object::FindObjectsOfType<UI::AnnouncementUI>(true).size(), 1u);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<UI::CommonDialogUI>(true).size(), 1u);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<UI::CommonLoadingUI>(true).size(), 1u);
    UI::AnnouncementUI::Open("still here").Forget();
    Step();
    EXPECT_EQ(Screens().Text(kNoticeText), "still here");
}

TEST_F(CommonPopups, ALobbyThatMadeThePopupsItselfLeavesThemToTheCacheWhenItGoes)
{
    EnterLobby(false);
    const UI::CommonDialogUI* dialog = ScreenManager().GetUI<UI::CommonDialogUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
    // Checked in the title, after both lobbies have gone, so the dialog no longer depends on the
    // scene that made it.
    EXPECT_EQ(ScreenManager().GetUI<UI::CommonDialogUI>(), dialog);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<UI::CommonDialogUI>(true).size(), 1u);
    UI::CommonDialogUI::Open("still asking", {}, {});
    Step();
    EXPECT_EQ(Screens().Text(kDialogText), "still asking");
}

TEST_F(CommonPopups, TheLowerLayersSeamsReachThePopups)
{
    EnterLobby();
    Platform::Task<void> notice =
        Tools::AnnouncementPopup::Open("through the framework", [this] { calls.push_back("closed"); });
    Step();
    EXPECT_EQ(Screens().Text(kNoticeText), "through the framework");
    // Waits for the task instead of a fixed time: once it completes, the close button takes
    // clicks.
    ASSERT_TRUE(StepUntilTrue([&] { return notice.IsCompleted(); }));
    Screens().Click(kNoticeClose);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));

    ASSERT_NE(Engine::IAnnouncementUI::Instance(), nullptr);
    Engine::IAnnouncementUI::Instance()->Open("from the sign-in");
    Step();
    EXPECT_EQ(Screens().Text(kNoticeText), "from the sign-in");

    ASSERT_NE(UI::ICommonDialogUI::Instance(), nullptr);
    UI::ICommonDialogUI::Instance()->Open("through the seam", [this] { calls.push_back("confirmed"); }, {});
    Step();
    EXPECT_EQ(Screens().Text(kDialogText), "through the seam");
    UI::CommonDialogUI::Close();

    ASSERT_NE(UI::ICommonLoadingUI::Instance(), nullptr);
    ASSERT_NE(Engine::ICommonLoadingUI::Instance(), nullptr);
    UI::ICommonLoadingUI::Instance()->Open();
    Step();
    EXPECT_TRUE(Screens().Shown(kOverlay));
    // Two interfaces share this name in different namespaces. Opening through one and closing
    // through the other shows that both reach the same overlay.
    Engine::ICommonLoadingUI::Instance()->Close();
    Step();
    EXPECT_FALSE(Screens().Shown(kOverlay));
}

TEST_F(CommonPopups, OpeningsInASceneWithoutThePopupsShowNothingAndRunNothing)
{
    // A scene's screen manager before any scene that lists the popups has loaded.
    BuildUIRoot();
    Step();
    ASSERT_EQ(ScreenManager().GetUI<UI::AnnouncementUI>(), nullptr);
    Platform::Task<void> notice =
        UI::AnnouncementUI::Open("nobody sees this", [this] { calls.push_back("closed"); });
    // Already complete with no frame stepped, so a caller awaiting a notice that cannot show is
    // not left hanging.
    EXPECT_TRUE(notice.IsCompletedSuccessfully());
    EXPECT_TRUE(UI::AnnouncementUI::OpenDefaultFont("nor this", [this] { calls.push_back("closed"); })
                    .IsCompletedSuccessfully());
    UI::CommonDialogUI::Open("no dialog here", [this] { calls.push_back("confirmed"); }, {});
    // The dialog's opener returns no task, so the log line is what tells that the question was
    // dropped.
    EXPECT_TRUE(TaggedLogged("CommonDialogUI", "no dialog in this scene; not shown: no dialog here"));
    UI::CommonLoadingUI::Open();
    UI::CommonLoadingUI::Close();
    // A few more frames give any delayed action or late creation the chance to show up in the
    // checks below.
    Step(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ScreenManager().CountUIList(), 0);
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<UI::CommonDialogUI>(true).empty());
}

} // namespace
} // namespace Vantrel::Testing
