// The save button's flow around the editor's level save, over the scripted frontend on 127.0.0.1 and a local
// cloud folder: what it shows around the save, and whether the quit question stays, for each outcome.

#include "editor/save/ClearColorThumbnailRenderer.h"
#include "editor/save/EditorLevelIdentity.h"
#include "editor/ui/EditorSaveAsFlow.h"
#include "editor/ui/EditorSaveFlow.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/editor/EditorTestBench.h"
#include "tests/support/ui/LevelStoreFixture.h"
#include "ui/levels/LevelNamePopupUIBase.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::UserLevelEditor::EditorLevelIdentity;
using Engine::UserLevelEditor::EditorSaveFlow;
using Engine::UserLevelEditor::EditorSaveFlowHooks;
using Engine::UserLevelEditor::UserEditorGameMode;

// Refused and Failed differ in how the save ends: Refused returns false after a registration
// without an answer, while Failed throws before any registration is sent.
enum class FlowOutcome
{
    Saved,
    Refused,
    Failed,
};

struct FlowCase
{
    const char* Name;
    FlowOutcome Outcome;
};

void PrintTo(const FlowCase& param, std::ostream* out)
{
    *out << param.Name;
}

// The hooks of the flow write into one list, so their order across different hooks can be
// compared. The save's own hooks stay empty, which keeps its steps out of that list.
class EditorSaveFlowTest : public LevelStoreFixture, public ::testing::WithParamInterface<FlowCase>
{
protected:
    void SetUp() override
    {
        EnterLobby(false);
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, "Hills");
        // A creator id that names no safe folder makes the save fail with an error.
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey,
                                         GetParam().Outcome == FlowOutcome::Failed ? "../me" : "me");
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorTagKey, "Me#0001");
        // The level is started before the edits, so that the edits are made on the level that the
        // test saves.
        flowBench->StartNewLevel();
        flowBench->SetGameMode(UserEditorGameMode::TimeAttack);
        flowBench->ConfirmTilePlacement({-3, 0}, {4, 0});
        // The game-mode reset removing a checkpoint is an edit the quit question must cover.
        flowBench->CreateInteractionPlacement(Engine::UserLevelEditor::InteractionType::CheckPoint, {2, 3});
        flowBench->ClearSpawnPointsAndCheckPoints();
        // The event arrives as a view, so its text is copied into a string before it is kept.
        flowHooks.SendAnalyticsEvent = [this](std::string_view event)
        { shown.push_back("event " + std::string(event)); };
        flowHooks.SetWaitingPopupVisible = [this](bool visible)
        { shown.push_back(visible ? "waiting shown" : "waiting hidden"); };
        flowHooks.SetBackgroundEnabled = [this](bool enabled)
        { shown.push_back(enabled ? "background shown" : "background hidden"); };
        flowHooks.ShowSaveFailed = [this] { shown.push_back("failed message"); };
    }

    // Clears the identity, which also keeps the creator id of the Failed case away from the tests
    // that run later.
    void TearDown() override { Platform::PlayerPrefs::DeleteAll(); }

    Tests::Editor::EditorTestBench flowBench;
    Engine::UserLevelEditor::ClearColorThumbnailRenderer flowRenderer;
    Engine::UserLevelEditor::EditorSaveHooks saveHooks;
    EditorSaveFlowHooks flowHooks;
    std::vector<std::string> shown;
};

// The return value and the editor's need for a save have to agree: the need ends when the flow
// returns true and stays in the two other cases, so the player is still asked before quitting.
TEST_P(EditorSaveFlowTest, MarksTheLevelSavedOnlyWhenTheSaveRegisteredIt)
{
    const FlowOutcome outcome = GetParam().Outcome;
    ServeLists({}, {}, {Entry("me", "Old")});
    ASSERT_NE(BuildStore(), nullptr);
    if (outcome == FlowOutcome::Saved)
    {
        // The answered list contains the level that was just saved, under the mode name
        // TimeAttack.
        server.Enqueue(kSaveMap, Answer<frontend::SaveMapResponse>(
                                     {Entry("me", "Hills", "TimeAttack"), Entry("me", "Old")}));
    }
    else
    {
        server.SetDefault(kSaveMap, CallScript().AnswerNothing());
    }
    // Has to hold before the flow runs. If nothing were unsaved, finding the flag cleared after a
    // save would prove nothing.
    ASSERT_TRUE(flowBench->IsRequireSave());

    Engine::UserLevelEditor::EditorLevelSave save(*flowBench, flowRenderer, saveHooks);
    // The save, the bench and the hooks are declared before the task, so they are still alive
    // while it runs and when it is destroyed.
    Platform::Task<bool> flow = EditorSaveFlow::Run(save, *flowBench, flowHooks);
    ASSERT_TRUE(Finish(flow));

    ASSERT_FALSE(flow.IsFaulted()) << "the flow catches what the save throws";
    // A refusal is a plain false and no fault, so a caller sees the same value for Refused and
    // Failed.
    EXPECT_EQ(flow.GetResult(), outcome == FlowOutcome::Saved);
    EXPECT_EQ(flowBench->IsRequireSave(), outcome != FlowOutcome::Saved);
    // The whole sequence is compared. Saved and Refused give the same five entries, since the flow
    // adds nothing of its own for a refusal; Failed gives six, with the message between hiding the
    // background and showing it again.
    std::vector<std::string> expected{"event user_level_save", "waiting shown", "background hidden"};
    if (outcome == FlowOutcome::Failed)
    {
        expected.push_back("failed message");
    }
    // The background and the waiting popup are restored in reverse order in every case, also after
    // an error, so the player is not left behind a popup.
    expected.insert(expected.end(), {"background shown", "waiting hidden"});
    EXPECT_EQ(shown, expected);
    // With the unusable creator id the save ends before it reaches the server. The refused case
    // did reach it, once.
    EXPECT_EQ(server.Calls(kSaveMap).size(), outcome == FlowOutcome::Failed ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EditorSaveFlowTest,
                         ::testing::Values(FlowCase{"Saved", FlowOutcome::Saved},
                                           FlowCase{"Refused", FlowOutcome::Refused},
                                           FlowCase{"Failed", FlowOutcome::Failed}),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.Name; });

} // namespace
} // namespace Vantrel::Testing

namespace Vantrel::Testing
{
namespace
{

// The level starts out as someone's, while SaveAs passes the player's id me and tag. The stored
// identity therefore tells whether the flow took the level over or left it alone.
class EditorSaveAsFlowTest : public LevelStoreFixture
{
protected:
    void SetUp() override
    {
        EnterLobby(false);
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, "Hills");
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey, "someone");
        Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorTagKey, "Someone#0002");
        saveAsBench->StartNewLevel();
        saveAsBench->ConfirmTilePlacement({-3, 0}, {4, 0});
        saveAsBench->CreateInteractionPlacement(Engine::UserLevelEditor::InteractionType::CheckPoint, {2, 3});
        // Leaves the removed checkpoint as the last edit, so there is unsaved work whose state
        // each test can look at afterwards.
        saveAsBench->ClearSpawnPointsAndCheckPoints();
        // The text comes as a view and is copied into the list, which outlives the call.
        saveAsHooks.ShowNameTaken = [this](std::string_view text) { messages.emplace_back(text); };
        // Prepares the lists without building the store, so both tests start with no store, and
        // Old is the one name the player has in use.
        ServeLists({}, {}, {Entry("me", "Old")});
    }

    void TearDown() override { Platform::PlayerPrefs::DeleteAll(); }

    // Starts the flow and returns its task, which the test has to finish. The objects handed over
    // are members of the fixture and outlive a task held in a test body.
    Platform::Task<bool> SaveAs(const std::string& name)
    {
        return Engine::UserLevelEditor::EditorSaveAsFlow::Run(name, "me", "Me#0001", *save, *saveAsBench,
                                                              saveAsHooks);
    }

    Tests::Editor::EditorTestBench saveAsBench;
    Engine::UserLevelEditor::ClearColorThumbnailRenderer saveAsRenderer;
    Engine::UserLevelEditor::EditorSaveHooks saveAsSaveHooks;
    // Members are initialized in the order they are declared, so this has to stay below the bench,
    // the renderer and the hooks it is made from. It is also made before SetUp runs, so before the
    // identity is stored and the level is started.
    std::unique_ptr<Engine::UserLevelEditor::EditorLevelSave> save =
        std::make_unique<Engine::UserLevelEditor::EditorLevelSave>(*saveAsBench, saveAsRenderer,
                                                                   saveAsSaveHooks);
    EditorSaveFlowHooks saveAsHooks;
    std::vector<std::string> messages;
};

TEST_F(EditorSaveAsFlowTest, ANameOfAnOwnLevelIsRefusedOnAStoreBuiltFirst)
{
    // No store is built yet: the check builds it.
    Platform::Task<bool> flow = SaveAs("Old");
    ASSERT_TRUE(Finish(flow));

    ASSERT_FALSE(flow.IsFaulted());
    EXPECT_FALSE(flow.GetResult());
    // Exactly one message, with the text that the level name popup uses for the same case.
    EXPECT_EQ(messages, (std::vector<std::string>{UI::LevelNamePopupUIBase::kNameTakenText}));
    EXPECT_TRUE(server.Calls(kSaveMap).empty()) << "the own level is not overwritten";
    // The refusal comes before the identity is touched: the name, the creator and the unsaved
    // state are as they were, and the player can try another name.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(EditorLevelIdentity::kMapNameKey), "Hills");
    EXPECT_EQ(Platform::PlayerPrefs::GetString(EditorLevelIdentity::kCreatorIdKey), "someone");
    EXPECT_TRUE(saveAsBench->IsRequireSave());
}

TEST_F(EditorSaveAsFlowTest, AFreeNameSavesTheLevelAsThePlayersUnderIt)
{
    // Old stays in the answered list beside the new level, so the save adds an entry and replaces
    // none.
    server.Enqueue(kSaveMap, Answer<frontend::SaveMapResponse>({Entry("me", "Fresh"), Entry("me", "Old")}));

    Platform::Task<bool> flow = SaveAs("Fresh");
    ASSERT_TRUE(Finish(flow));

    ASSERT_FALSE(flow.IsFaulted());
    EXPECT_TRUE(flow.GetResult());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(server.Calls(kSaveMap).size(), 1U);
    // All three parts of the identity now belong to the player, so the level is no longer stored
    // as Hills by someone.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(EditorLevelIdentity::kMapNameKey), "Fresh");
    EXPECT_EQ(Platform::PlayerPrefs::GetString(EditorLevelIdentity::kCreatorIdKey), "me");
    EXPECT_EQ(Platform::PlayerPrefs::GetString(EditorLevelIdentity::kCreatorTagKey), "Me#0001");
    // The save as also ends the need to save, like a plain save that was registered.
    EXPECT_FALSE(saveAsBench->IsRequireSave());
}

} // namespace
} // namespace Vantrel::Testing
