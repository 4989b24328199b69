// A level saved from the editor as the programs take it: the level tool prints both files strictly, without
// a warning, and the client races the level file to its result.
#include "editor/save/ClearColorThumbnailRenderer.h"
#include "editor/save/EditorLevelIdentity.h"
#include "editor/save/EditorLevelSave.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/app/ProgramProcess.h"
#include "tests/support/editor/EditorTestBench.h"
#include "tests/support/ui/LevelStoreFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vantrel::Testing
{
namespace
{

namespace fs = std::filesystem;
using Engine::UserLevelEditor::ClearColorThumbnailRenderer;
using Engine::UserLevelEditor::EditorLevelIdentity;
using Engine::UserLevelEditor::EditorLevelSave;
using Engine::UserLevelEditor::UserEditorGameMode;

// Holds only the lobby and the cleanup. The identity, the bench and the store are set up in the
// test itself, because their order matters there.
class SavedLevelProgramsTest : public LevelStoreFixture
{
protected:
    void SetUp() override { EnterLobby(false); }
    void TearDown() override { Platform::PlayerPrefs::DeleteAll(); }
};

TEST_F(SavedLevelProgramsTest, TheLevelToolPrintsASavedLevelStrictlyAndTheClientRacesIt)
{
    // The space in the name reaches the file names, so the paths handed to both programs contain
    // one and have to arrive as single arguments.
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, "Short Run");
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey, "me");
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorTagKey, "Me#0001");
    Tests::Editor::EditorTestBench bench;
    // The mode is chosen before the level is started, because the new level is laid out for the
    // mode that is set at that moment.
    bench->SetGameMode(UserEditorGameMode::TimeAttack);
    // The new time-attack level: its floor, the spawn point and the goal area beside it.
    bench->StartNewLevel();
    ServeLists({}, {}, {});
    ASSERT_NE(BuildStore(), nullptr);
    server.Enqueue(kSaveMap, Answer<frontend::SaveMapResponse>({Entry("me", "Short Run", "TimeAttack")}));
    ClearColorThumbnailRenderer renderer;
    EditorLevelSave save(*bench, renderer);
    Platform::Task<bool> saved = save.SaveLevel();
    ASSERT_TRUE(Finish(saved));
    ASSERT_FALSE(saved.IsFaulted()) << FailureOf(saved);
    // Asserted and not just expected: without a registered save there would be no point in
    // starting the programs.
    ASSERT_TRUE(saved.GetResult());
    const fs::path folder = fs::path(Platform::Application::PersistentDataPath()) / "maps" / "me";
    const fs::path level = folder / "Short Run.km";
    // A folder beside the persistent data and not inside it, so what the programs leave there does
    // not mix with the saved levels.
    const fs::path home = fs::path(Platform::Application::PersistentDataPath()).parent_path() / "programs";
    fs::create_directories(home);

    const ProgramOutcome printed =
        RunProgram(VANTREL_LEVEL_PROGRAM,
                   {"print", "--strict", level.string(), (folder / "Short Run.kmmeta").string()}, home, {});
    // The exit status carries the strict verdict for both files, and the program's error text
    // explains a failure.
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_NE(printed.out.find("Short Run"), std::string::npos) << printed.out;

    // The fixed seed keeps the race the same from run to run, no window is needed, and the content
    // folders are passed in the environment.
    const ProgramOutcome raced =
        RunProgram(VANTREL_CLIENT_PROGRAM, {"--level", level.string(), "--seed", "1", "--windowless"}, home,
                   {{"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                    {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    EXPECT_EQ(raced.status, 0) << raced.err;
    // The status alone would not show how far the race went. The two texts show that it started
    // and that it ended with a time-attack result.
    EXPECT_NE(raced.out.find("phase Running"), std::string::npos) << raced.out;
    EXPECT_NE(raced.out.find("Result (TimeAttack)"), std::string::npos) << raced.out;
}

} // namespace
} // namespace Vantrel::Testing
