// The lobby tutorial's speech dialog on the lobby scene: its lines advance by taps until the finish rule ends
// the command, its blocker follows the blocking type, it stands beside its target by direction and canvas,
// and a dialog kept open after its command ignores further taps.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "tutorial/ui/OutGameDialogCommand.h"
#include "tutorial/ui/OutGameDialogUI.h"
#include "ui/shop/GalleryController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{
namespace
{

using UI::Tutorial::BlockRaycastType;
using UI::Tutorial::DialogDirection;

// Full scene paths begin with the name of a UI layer. kTargetPath leaves its layer out because the
// dialog data takes that separately as targetLayer, so a direct lookup of the button has to put
// "Bottom/" in front. The tests build a command with Dialog, run Execute, then read the box,
// message and blocker through these paths and count endings through completions.
constexpr const char* kDialog = "Top/OutGameDialogUI";
constexpr const char* kBox = "Top/OutGameDialogUI/Root/DialogBox";
constexpr const char* kMessage = "Top/OutGameDialogUI/Root/DialogBox/Message";
constexpr const char* kBlocker = "Top/OutGameDialogUI/Blocker";
constexpr const char* kTargetPath = "LobbyUI/Play/PlayButton";

class TutorialDialogFixture : public Vantrel::Testing::LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        // A world-space canvas is read here without a camera; the lobby's stage would bring its own.
        if (UI::GalleryController* stage = UI::GalleryController::Current())
        {
            // Switching off the stage's object keeps it out of the placement test, which turns the
            // screen root's canvas to world space.
            stage->gameObject().SetActive(false);
        }
    }

    // A dialog command at the lobby's play button with the given lines.
    std::unique_ptr<OutGameDialogCommand> Dialog(std::vector<std::string> keys, bool finishOnLast = false,
                                                 BlockRaycastType blocking = BlockRaycastType::Block)
    {
        auto command = std::make_unique<OutGameDialogCommand>();
        // This is a reference into the command, and the values are read no earlier than Execute:
        // tests change direction, relativePosition and uiPath after this helper returns and still
        // see the effect.
        UI::Tutorial::OutGameDialogData& data = command->DialogData();
        data.targetLayer = Core::UILayerType::Bottom;
        data.uiPath = kTargetPath;
        data.direction = DialogDirection::Right;
        data.dialogKeys = std::move(keys);
        data.finishImmediatelyOnLastLog = finishOnLast;
        data.blockRaycast = blocking;
        command->Init();
        // Each command gets its own counter, shared with the handler, so a late completion of an
        // earlier command cannot raise the count of a newer one. The handler is subscribed before
        // Execute because a command can complete inside that call.
        auto count = std::make_shared<int>(0);
        command->OnCompleted().Subscribe([count] { ++*count; });
        completions = count;
        return command;
    }
    // One click on the box is the only input these tests give: it moves to the next line or, when
    // the finish rule is met, completes the command.
    void Tap() { Screens().Click(kBox); }
    // Reads the enabled flag of the blocker's canvas, not whether its object is active.
    bool BlockerOn() { return Screens().Get<Platform::Canvas>(kBlocker).Enabled(); }

    // Starts as a valid zero so it can be dereferenced before a command exists; Dialog then points
    // it at the newest command's counter.
    std::shared_ptr<int> completions = std::make_shared<int>(0);
};

struct FinishCase
{
    const char* name;
    int lines;
    bool finishOnLast;
    BlockRaycastType blocking;
    int tapsToFinish;     // the tap that completes the command (0: at once)
    bool blockerAtStart;  // after Execute
    bool blockerWhenDone; // when the command has completed, before the screen closes
};

class TutorialDialogFinishTest : public TutorialDialogFixture,
                                 public ::testing::WithParamInterface<FinishCase>
{
};

// Walks one row from Execute to completion, reading the blocker at both ends and the message after
// each tap that brings up a new line.
TEST_P(TutorialDialogFinishTest, EndsItsCommandByItsFinishRule)
{
    const FinishCase& c = GetParam();
    std::vector<std::string> keys;
    for (int line = 1; line <= c.lines; ++line)
    {
        keys.push_back("tutorial_test_line_" + std::to_string(line));
    }
    auto command = Dialog(keys, c.finishOnLast, c.blocking);
    command->SetRemainUIAfterFinished(true); // so the blocker can be read at the end
    command->Execute();
    Step();
    EXPECT_EQ(BlockerOn(), c.blockerAtStart);
    if (c.lines == 0)
    {
        EXPECT_FALSE(Screens().Shown(kBox)) << "a dialog without lines hides its box";
    }
    else
    {
        EXPECT_EQ(Screens().Text(kMessage), keys[0]) << "a key without text shows the key";
    }
    for (int tap = 1; tap <= c.tapsToFinish; ++tap)
    {
        // Checked before each tap, so a command that ends too early fails at the tap where it
        // happened and not just in the final count.
        EXPECT_EQ(*completions, 0) << "before tap " << tap;
        Tap();
        // Tap n shows keys[n], since keys[0] is up before the first tap. With three lines, taps 1
        // and 2 are compared with keys[1] and keys[2]; a third tap has no new line to show.
        if (tap < c.lines)
        {
            EXPECT_EQ(Screens().Text(kMessage), keys[static_cast<std::size_t>(tap)]) << "after tap " << tap;
        }
    }
    EXPECT_EQ(*completions, 1);
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(BlockerOn(), c.blockerWhenDone);
    // The command was told to leave its dialog open, so the test has to close it.
    ScreenManager().CloseUI<UI::Tutorial::OutGameDialogUI>();
    Step();
}

// BlockExceptLast drops the blocker once the last line is up, so it reads off at completion
// whether that takes two taps or three. The names become part of the test names, where GoogleTest
// accepts only letters, digits and underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialDialogFinishTest,
    ::testing::Values(
        FinishCase{"ThreeLinesOneTapAfterTheLast", 3, false, BlockRaycastType::Block, 3, true, true},
        FinishCase{"ThreeLinesEndOnTheLast", 3, true, BlockRaycastType::BlockExceptLast, 2, true, false},
        FinishCase{"ThreeLinesBlockExceptLast", 3, false, BlockRaycastType::BlockExceptLast, 3, true, false},
        FinishCase{"NoLinesEndsAtOnce", 0, false, BlockRaycastType::Block, 0, true, true},
        FinishCase{"OneLineUnblocked", 1, false, BlockRaycastType::None, 1, false, false},
        FinishCase{"OneLineEndOnTheLastStillWaitsForATap", 1, true, BlockRaycastType::Block, 1, true, true}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// With two lines the second tap completes the command. Taps three and four must neither raise the
// count again nor move the message off the last line.
TEST_F(TutorialDialogFixture, AKeptDialogIgnoresFurtherTaps)
{
    auto command = Dialog({"tutorial_test_a", "tutorial_test_b"});
    command->SetRemainUIAfterFinished(true);
    command->Execute();
    Step();
    Tap();
    Tap();
    // An assertion that stops the test, because the later taps mean nothing unless the command has
    // already ended.
    ASSERT_EQ(*completions, 1);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>()) << "the dialog stays";
    Tap();
    Tap();
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(Screens().Text(kMessage), "tutorial_test_b");
    ScreenManager().CloseUI<UI::Tutorial::OutGameDialogUI>();
    Step();
}

TEST_F(TutorialDialogFixture, ClosesAfterItsCommandUnlessKept)
{
    auto command = Dialog({"tutorial_test_a"});
    command->Execute();
    Step();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>());
    EXPECT_TRUE(Screens().Shown(kDialog));
    Tap();
    EXPECT_EQ(*completions, 1);
    // No Step comes between the tap and this check: the dialog has to close within the tap that
    // completes the command.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>());
    EXPECT_FALSE(Screens().Shown(kDialog));
}

TEST_F(TutorialDialogFixture, StandsBesideItsTargetByDirectionAndCanvas)
{
    const Platform::Vector3 target =
        Screens().Find(std::string("Bottom/") + kTargetPath).transform().Position();
    struct PlaceCase
    {
        const char* name;
        DialogDirection direction;
        bool worldSpace; // the layers' canvas draws in the world
        Platform::Vector2 root;
        Platform::Vector2 box;
        bool cursor;
    };
    // Expected root on a screen-space canvas: the target's position plus the relativePosition set
    // below. A target at (300, 200) would give (310, 180). In world space the root is expected at
    // the bare offset (10, -20). The box then sits 260 units from the root along the direction, or
    // on it for None, which also hides the cursor.
    const Platform::Vector2 beside{target.x + 10.0f, target.y - 20.0f};
    for (const PlaceCase& c :
         {PlaceCase{"right", DialogDirection::Right, false, beside, {260.0f, 0.0f}, true},
          PlaceCase{"top", DialogDirection::Top, false, beside, {0.0f, 260.0f}, true},
          PlaceCase{"left", DialogDirection::Left, false, beside, {-260.0f, 0.0f}, true},
          PlaceCase{"none", DialogDirection::None, false, beside, {0.0f, 0.0f}, false},
          PlaceCase{
              "right in world space", DialogDirection::Right, true, {10.0f, -20.0f}, {260.0f, 0.0f}, true}})
    {
        Platform::GameObject& uiRoot = ScreenManager().gameObject();
        Platform::Canvas* canvas = uiRoot.GetComponent<Platform::Canvas>();
        // The canvas belongs to the screen root, which outlives a pass of the loop, so it is added
        // at most once and later passes just switch its render mode.
        if (canvas == nullptr)
        {
            canvas = &uiRoot.AddComponent<Platform::Canvas>();
        }
        canvas->SetRenderMode(c.worldSpace ? Platform::RenderMode::WorldSpace
                                           : Platform::RenderMode::ScreenSpaceOverlay);
        auto command = Dialog({"tutorial_test_a"});
        command->DialogData().direction = c.direction;
        command->DialogData().relativePosition = {10.0f, -20.0f};
        command->Execute();
        Step();
        const Platform::Vector2 root = Screens().Place("Top/OutGameDialogUI/Root");
        const Platform::Vector2 box = Screens().Place(kBox);
        EXPECT_NEAR(root.x, c.root.x, 0.01f) << c.name;
        EXPECT_NEAR(root.y, c.root.y, 0.01f) << c.name;
        EXPECT_NEAR(box.x, c.box.x, 0.01f) << c.name;
        EXPECT_NEAR(box.y, c.box.y, 0.01f) << c.name;
        EXPECT_EQ(Screens().Find("Top/OutGameDialogUI/Root/Cursor").ActiveSelf(), c.cursor) << c.name;
        // The single line ends on this tap, which also closes the dialog, so the next pass opens
        // it afresh with its own direction and canvas mode.
        Tap();
        EXPECT_EQ(*completions, 1) << c.name;
    }
}

// A wrong path costs the dialog its place, not its lines: both the data and the screen log the
// miss, and the two taps still complete the command.
TEST_F(TutorialDialogFixture, AMissingTargetStillShowsTheLines)
{
    auto command = Dialog({"tutorial_test_a", "tutorial_test_b"});
    command->DialogData().uiPath = "LobbyUI/NoSuchButton";
    command->Execute();
    Step();
    EXPECT_TRUE(TaggedLogged("OutGameDialogData",
                             "UI Element is not found. Please check the path Bottom/LobbyUI/NoSuchButton"));
    EXPECT_TRUE(TaggedLogged("OutGameDialogUI", "Can't find Target UI Element."));
    EXPECT_EQ(Screens().Text(kMessage), "tutorial_test_a");
    Tap();
    Tap();
    EXPECT_EQ(*completions, 1);
}

TEST_F(TutorialDialogFixture, WithoutTheScreenTheCommandCompletesAtOnce)
{
    // The scene must change before Execute. The count is then read without a Step, so completion
    // has to happen inside Execute itself, and a tutorial cannot hang on a dialog that never
    // opens.
    ASSERT_TRUE(SwitchTo(SceneType::TITLE)); // a scene whose list has no dialog
    auto command = Dialog({"tutorial_test_a"});
    command->Execute();
    EXPECT_EQ(*completions, 1);
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
