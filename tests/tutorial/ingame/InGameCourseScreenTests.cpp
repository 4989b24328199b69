// The in-game control course's screens, loaded as the level scene loads its tutorial list into a screen
// manager, over a real single-player race: the dialog's lines by taps with their finish rule and touch
// blocker, the skip road from either skip button (asked first; counted, the highlight restored, the phases
// ended and the session shut for the lobby), the end screen's touch lock and the dead-zone announcement's
// restart.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/WidgetDriver.h"

#include "modes/GamePhaseEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Canvas.h"
#include "session/game/GameManager.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/ingame/InGameDialogCommand.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/HighlightUICommand.h"
#include "tutorial/ui/InGameDialogUI.h"
#include "tutorial/ui/InGameTutorialCompleteUI.h"
#include "tutorial/ui/InGameTutorialDeadZoneAnnounceUI.h"
#include "tutorial/ui/InGameTutorialExit.h"
#include "tutorial/ui/InGameTutorialSkipButtonUI.h"
#include "ui/CommonDialogUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Tutorial::InGame::InGameDialogCommand;
using UI::Tutorial::BlockRaycastType;

// The phase changes asked of the state authority's phase manager. The skip asks for the end of the phases
// and shuts the session down at once, so the asked phase is never entered.
class CoursePhaseRequests final : public Platform::EventListener<GamePhaseEvent>
{
public:
    // Registering in the constructor and unregistering in the destructor limits the record to the
    // object's own lifetime, so a test creates it just before the tap whose phase requests it
    // wants to see. The bus is given a reference to this object, which therefore has to be
    // unregistered before it goes away.
    CoursePhaseRequests() { Platform::EventBus::Register<GamePhaseEvent>(*this); }
    ~CoursePhaseRequests() override { Platform::EventBus::Unregister<GamePhaseEvent>(*this); }
    void OnEvent(const GamePhaseEvent& event) override { asked.push_back(event.NextPhase); }
    std::vector<GamePhase> asked;
};

// Keeps each shutdown reason in the order it arrives. Comparing the whole list lets a test notice
// a second shutdown as well as a wrong reason.
class CourseShutdowns final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    void OnShutdown(NetworkRunner& runner, Platform::Net::ShutdownReason reason) override
    {
        (void)runner;
        reasons.push_back(reason);
    }
    std::vector<Platform::Net::ShutdownReason> reasons;
};

// Base of the course screen tests: a running race, the course's screens loaded by hand, and
// recorders for analytics and shutdowns. The tests act through taps and UIManager calls, then read
// the widgets and the recorders.
class InGameCourseScreens : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        StartMatch(GameMode::Host, 0, 1, Data::ModeType::Main);
        LoadAndStart();
        // The race has to be in its running phase before the screens come, because the cancel test
        // later takes Running as proof that nothing was disturbed.
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
        _screens = std::make_unique<Vantrel::Testing::ScreenManagerRoot>();
        // The confirm dialog is a cached screen an earlier scene loaded: the level scene's load brings it
        // back from the screen cache to its layer before the scene's own screens come.
        _screens->Load<UI::CommonDialogUI>("ui/CommonDialogUI", "CommonDialogUI", Core::UILayerType::Top);
        Manager().ClearUI();
        _screens->Load<UI::Tutorial::HighlightMaskUI>("ui/tutorial/HighlightMaskUI", "HighlightMaskUI",
                                                      Core::UILayerType::Top);
        _dialog = &_screens->Load<UI::Tutorial::InGameDialogUI>("ui/tutorial/InGameDialogUI",
                                                                "InGameDialogUI", Core::UILayerType::Top);
        _skip = &_screens->Load<UI::Tutorial::InGameTutorialSkipButtonUI>(
            "ui/tutorial/InGameTutorialSkipButtonUI", "InGameTutorialSkipButtonUI", Core::UILayerType::Top);
        _complete = &_screens->Load<UI::Tutorial::InGameTutorialCompleteUI>(
            "ui/tutorial/InGameTutorialCompleteUI", "InGameTutorialCompleteUI", Core::UILayerType::Top);
        _announce = &_screens->Load<UI::Tutorial::InGameTutorialDeadZoneAnnounceUI>(
            "ui/tutorial/InGameTutorialDeadZoneAnnounceUI", "InGameTutorialDeadZoneAnnounceUI",
            Core::UILayerType::Center);
        // The driver resolves its widget paths from the Top layer, which is why they start with a
        // screen's name, as in "InGameDialogUI/DialogBox". The dead-zone announcement is loaded on
        // the Center layer, so tests find its panel through that layer instead. The lambda lets
        // the driver advance the same match the fixture steps.
        _top = std::make_unique<Vantrel::Testing::WidgetDriver>(
            *_engine, _screens->Layer(Core::UILayerType::Top), [this] { Step(); });
        Platform::GameObject& runner = Platform::GameObject::Create("TutorialInvoker");
        _invoker = &runner.AddComponent<Tutorial::TutorialInvoker>();
        // The invoker shares this recorder with the fixture, so SkipEvents can count what a skip
        // reports without reaching into the invoker.
        _invoker->SetAnalytics(_analytics);
        _server->AddCallbacks(_shutdowns);
    }
    void TearDown() override
    {
        // The shutdown recorder is a member of the fixture and the runner was only handed a
        // reference to it, so it is taken off the runner before the base fixture takes the match
        // down.
        if (_server != nullptr)
        {
            _server->RemoveCallbacks(_shutdowns);
        }
        // The driver refers to the engine and to a layer, so it is dropped while the match is
        // still up.
        _top.reset();
        MatchFixture::TearDown();
    }

    Core::UIManager& Manager() { return _screens->Manager(); }
    // Builds a command that is initialised and counted but not yet executed, so that a test can
    // still change its settings. The caller owns it and keeps it for as long as the dialog is
    // being tapped. With 0 lines the key list stays empty, which is the case of a dialog that has
    // nothing to say.
    std::unique_ptr<InGameDialogCommand> Dialog(int lines, bool finishOnLast, BlockRaycastType blocking)
    {
        auto command = std::make_unique<InGameDialogCommand>();
        for (int line = 1; line <= lines; ++line)
        {
            // Three lines give keys ending in _1, _2 and _3. They are made up for the test and
            // have no text, so the dialog shows the key itself and a test can compare the message
            // with the key.
            command->Data().dialogKeys.push_back("tutorial_ingame_test_line_" + std::to_string(line));
        }
        command->Data().finishImmediatelyOnLastLog = finishOnLast;
        command->Data().blockRaycast = blocking;
        command->Init();
        // The counter belongs to the fixture and is shared by all commands made here, so the
        // second command of a test brings it from 1 to 2.
        command->OnCompleted().Subscribe([this] { ++completions; });
        return command;
    }
    void TapDialog() { _top->Click("InGameDialogUI/DialogBox"); }
    // The blocker is judged by whether its canvas is enabled, not by whether its object is active.
    bool BlockerOn() { return _top->Get<Platform::Canvas>("InGameDialogUI/Blocker").Enabled(); }
    int SkipEvents() const
    {
        int count = 0;
        for (const auto& entry : _analytics->Entries())
        {
            // The comparison adds 1 for an analytics event with the skip's name and 0 for any
            // other entry, so other records don't disturb the count.
            count += entry.kind == "event" && entry.name == UI::Tutorial::InGameTutorialExit::kSkipEvent;
        }
        return count;
    }
    bool LeftForTheLobby()
    {
        // Gives the shutdown at most 60 steps to arrive, then requires the list to be exactly one
        // return to the lobby. A different reason fails, and so does a second shutdown already
        // recorded by then.
        return StepUntil([&] { return !_shutdowns.reasons.empty(); }, 60) >= 0 &&
               _shutdowns.reasons ==
                   std::vector<Platform::Net::ShutdownReason>{GameManager::ShutdownReason_ReturnToLobby};
    }
    void StepSeconds(double seconds)
    {
        // Waits on the game clock in whole steps, so the wait can overrun the asked time by up to
        // one step. Tests that rely on a time limit leave room for that.
        const double until = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < until)
        {
            Step();
        }
    }

    std::unique_ptr<Vantrel::Testing::ScreenManagerRoot> _screens;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _top;
    UI::Tutorial::InGameDialogUI* _dialog = nullptr;
    UI::Tutorial::InGameTutorialSkipButtonUI* _skip = nullptr;
    UI::Tutorial::InGameTutorialCompleteUI* _complete = nullptr;
    UI::Tutorial::InGameTutorialDeadZoneAnnounceUI* _announce = nullptr;
    Tutorial::TutorialInvoker* _invoker = nullptr;
    std::shared_ptr<Platform::Services::RecordingAnalytics> _analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
    CourseShutdowns _shutdowns;
    int completions = 0;
};

// One dialog and what its taps must do. Without the finish rule the taps equal the lines, because
// the last line needs a tap of its own. With it the command ends as the last line appears, one tap
// earlier, yet a single line still takes one tap.
struct DialogCase
{
    const char* name;
    int lines;
    bool finishOnLast;
    BlockRaycastType blocking;
    int tapsToFinish;
    // Whether the blocker is on at the first line, before any tap.
    bool blockerWhileShown;
    // Whether the blocker is still on after the finishing tap, while the screen is kept open.
    bool blockerWhenDone;
};

class InGameCourseDialog : public InGameCourseScreens, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(InGameCourseDialog, ShowsALineATapAndEndsItsCommandByItsFinishRule)
{
    const DialogCase& c = GetParam();
    auto command = Dialog(c.lines, c.finishOnLast, c.blocking);
    command->SetRemainUIAfterFinished(true); // so the blocker can be read once it is done
    EXPECT_FALSE(_dialog->gameObject().ActiveSelf()) << "hidden until its command opens it";
    command->Execute();
    Step();
    ASSERT_TRUE(_dialog->gameObject().ActiveSelf());
    EXPECT_EQ(BlockerOn(), c.blockerWhileShown);
    EXPECT_EQ(_top->Text("InGameDialogUI/DialogBox/Message"), command->Data().dialogKeys[0])
        << "a key without text shows the key";
    // The count is checked before each tap, so a command that ends too early fails at the tap
    // where it happened rather than only in the total.
    for (int tap = 1; tap <= c.tapsToFinish; ++tap)
    {
        EXPECT_EQ(completions, 0) << "before tap " << tap;
        TapDialog();
        // Keys count from 0, so after tap n the message is dialogKeys[n]. With three lines, taps 1
        // and 2 bring up the second and third keys, and a third tap has no further line to
        // compare.
        if (tap < c.lines)
        {
            EXPECT_EQ(_top->Text("InGameDialogUI/DialogBox/Message"),
                      command->Data().dialogKeys[static_cast<std::size_t>(tap)]);
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BlockerOn(), c.blockerWhenDone);
    // The screen is still open because the command was told to leave it, so this tap really
    // reaches a finished dialog.
    TapDialog();
    EXPECT_EQ(completions, 1) << "taps after the end do nothing";
    // In the two cases with Block the blocker is still on here, so closing the screen is what has
    // to switch it off.
    Manager().CloseUI<UI::Tutorial::InGameDialogUI>();
    Step();
    EXPECT_FALSE(BlockerOn()) << "closing the screen lifts the blocker";
}

// The rows with three lines differ only in the finish rule and so need 3 or 2 taps. The
// BlockExceptLast row has a single line that is first and last at once: the blocker is on while it
// shows and off once the command is done. With None it never comes on at the points checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, InGameCourseDialog,
    ::testing::Values(
        DialogCase{"ThreeLinesOneTapAfterTheLast", 3, false, BlockRaycastType::Block, 3, true, true},
        DialogCase{"ThreeLinesEndOnTheLast", 3, true, BlockRaycastType::Block, 2, true, true},
        DialogCase{"OneLineOneTap", 1, false, BlockRaycastType::BlockExceptLast, 1, true, false},
        DialogCase{"OneLineOneTapEvenEndingOnTheLast", 1, true, BlockRaycastType::None, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the parameterised test, this one leaves the command's setting for the screen alone, so
// the dialog is expected to close with its command.
TEST_F(InGameCourseScreens, TheDialogClosesWhenItsCommandEndsAndADialogWithoutLinesEndsAtOnce)
{
    auto command = Dialog(1, false, BlockRaycastType::Block);
    command->Execute();
    Step();
    TapDialog();
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_FALSE(_dialog->gameObject().ActiveSelf());

    // No step or tap comes between Execute and the check, so a dialog without lines has to
    // complete inside Execute. Otherwise a scenario waiting for it would have no line to tap and
    // would hang.
    auto empty = Dialog(0, false, BlockRaycastType::Block);
    empty->Execute();
    EXPECT_EQ(completions, 2);
}

TEST_F(InGameCourseScreens, TheSkipIsAskedFirstAndACancelChangesNothing)
{
    // This test takes the road from the separate skip button screen; the confirming test takes the
    // one from the dialog's own skip button.
    Manager().OpenUI<UI::Tutorial::InGameTutorialSkipButtonUI>();
    Step();
    _top->Click("InGameTutorialSkipButtonUI/SkipButton");
    ASSERT_TRUE(_top->Shown("CommonDialogUI/Panel"));
    EXPECT_EQ(_top->Text("CommonDialogUI/Panel/Message"), UI::Tutorial::InGameTutorialExit::kSkipQuestion);
    _top->Click("CommonDialogUI/Panel/CancelButton");
    // The extra steps give a shutdown started by mistake time to show before the checks.
    Step(5);
    EXPECT_EQ(SkipEvents(), 0);
    EXPECT_TRUE(_shutdowns.reasons.empty());
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Running) << "the race goes on";
}

TEST_F(InGameCourseScreens, ConfirmingTheSkipCountsItRestoresTheHighlightAndLeavesForTheLobby)
{
    // A highlight lifts the announcement's panel (which has no canvas of its own) above the dim.
    Tutorial::HighlightUICommand highlight;
    highlight.HighlightData().targetLayer = Core::UILayerType::Center;
    highlight.HighlightData().uiPath = "InGameTutorialDeadZoneAnnounceUI/Panel";
    highlight.HighlightData().highlightEndType = UI::Tutorial::HighlightEndType::DetachOnInteract;
    highlight.Init();
    highlight.Execute();
    Step(2);
    Platform::GameObject& panel = _screens->Layer(Core::UILayerType::Center)
                                      .Find("InGameTutorialDeadZoneAnnounceUI/Panel")
                                      ->gameObject();
    ASSERT_NE(panel.GetComponent<Platform::Canvas>(), nullptr) << "lifted";

    // The dialog speaks above the highlight's dim; its skip button stays in reach.
    auto command = Dialog(2, false, BlockRaycastType::None);
    command->Execute();
    Step();
    _top->Click("InGameDialogUI/SkipButton");
    ASSERT_TRUE(_top->Shown("CommonDialogUI/Panel"));
    // Created only now, so that it hears the requests made by the confirmation and none from the
    // race's start.
    CoursePhaseRequests phases;
    _top->Click("CommonDialogUI/Panel/ConfirmButton");
    EXPECT_EQ(SkipEvents(), 1);
    EXPECT_EQ(phases.asked, std::vector<GamePhase>{GamePhase::None}) << "the phases were ended";
    EXPECT_TRUE(LeftForTheLobby());
    Step(2);
    // The canvas seen on the panel earlier came from the highlight, so its absence shows that
    // leaving also took the highlight off. The steps before this let the removal take effect.
    EXPECT_EQ(panel.GetComponent<Platform::Canvas>(), nullptr) << "the highlight was undone";
}

TEST_F(InGameCourseScreens, TheEndScreenIgnoresTapsRightAfterItOpensAndThenLeavesTheMatch)
{
    // The waits below are chosen for a lock of 0.45 s, so a changed interval stops the test here
    // instead of making its taps meaningless.
    ASSERT_FLOAT_EQ(_complete->TouchBlockInterval(), 0.45f);
    Manager().OpenUI<UI::Tutorial::InGameTutorialCompleteUI>();
    Step();
    ASSERT_TRUE(_complete->gameObject().ActiveSelf());
    StepSeconds(0.25);
    _top->Click("InGameTutorialCompleteUI/Title"); // the tap lands on the screen's dim, about 0.3 s in
    Step(5);
    EXPECT_TRUE(_shutdowns.reasons.empty()) << "within the touch lock";
    // The two waits add up to 0.45 s, and the single steps around them push the second tap past
    // the end of the lock.
    StepSeconds(0.2);
    _top->Click("InGameTutorialCompleteUI/Title");
    EXPECT_TRUE(LeftForTheLobby());
    EXPECT_EQ(SkipEvents(), 0) << "the end is no skip";
}

TEST_F(InGameCourseScreens, TheEndScreensExitButtonLeavesAtOnceAndGoesStraightToTheLobbyWithoutASession)
{
    auto* game = dynamic_cast<GameManager*>(IGameManager::Instance());
    ASSERT_NE(game, nullptr);
    // Shuts the session down first, so the exit button finds no match to leave and has to switch
    // the scene itself.
    game->Restart(GameManager::ShutdownReason_ReturnToLobby);
    Step(3);
    // Drops the scene switches recorded so far, so the single entry checked below can only come
    // from the exit button.
    _scenes.switches.clear();
    Manager().OpenUI<UI::Tutorial::InGameTutorialCompleteUI>();
    Step();
    // The tap comes one step after opening, well inside the 0.45 s that hold back taps on the rest
    // of the screen, so the button is shown not to wait for that lock.
    _top->Click("InGameTutorialCompleteUI/ExitButton");
    ASSERT_EQ(_scenes.switches.size(), 1u);
    EXPECT_EQ(_scenes.switches.front().first, SceneType::LOBBY);
}

// Timeline with the 3 s wait: opened at 0, opened again at 1.5 and checked at 3.5, when the first
// wait would have run out at 3.0. The second wait ends at 4.5, so by 5.0 the panel must be gone.
TEST_F(InGameCourseScreens, OpeningTheDeadZoneAnnouncementAgainRestartsItsWait)
{
    Platform::GameObject& panel = _screens->Layer(Core::UILayerType::Center)
                                      .Find("InGameTutorialDeadZoneAnnounceUI/Panel")
                                      ->gameObject();
    const float duration = _announce->AnnounceDuration();
    ASSERT_FLOAT_EQ(duration, 3.0f);
    Manager().OpenUI<UI::Tutorial::InGameTutorialDeadZoneAnnounceUI>();
    Step(2);
    EXPECT_TRUE(panel.ActiveSelf()) << "\"Open\" shows the panel";
    StepSeconds(1.5);
    // The screen manager leaves its top page as it is when that page is asked for again; the screen's own
    // open, which the manager runs each time it brings the screen up, is what restarts the announcement.
    Platform::Task<void> reopened = _announce->OnOpen();
    // The task is not awaited, since its wait only moves on when the test steps the clock.
    reopened.Forget();
    StepSeconds(duration - 1.5 + 0.5);
    EXPECT_TRUE(panel.ActiveSelf()) << "the first opening's wait was cancelled";
    // Leads from 3.5 s to 5.0 s, half a second past the end of the second wait.
    StepSeconds(1.5);
    EXPECT_FALSE(panel.ActiveSelf()) << "\"Close\" played after the second opening's wait";
    EXPECT_TRUE(_announce->gameObject().ActiveSelf()) << "the screen itself stays open";
}

} // namespace
} // namespace Vantrel::Engine::Testing
