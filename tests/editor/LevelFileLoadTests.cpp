/*
 * Writes level files into a folder of the test's own and opens them through the controller, to
 * check what the editor is left with after a load or a refusal. One test runs the same load over a
 * missing file, a good level, a refused mode and a file of another record. The other asks only for
 * the theme id of a file, with and without a configured theme.
 */
#include "level/UserLevelSerializer.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorTestBench;

// A folder of its own under the system's temporary folder, removed with the fixture.
class EditorLevelFileTest : public ::testing::Test
{
protected:
    // The process id and the test's name together keep test processes running side by side from
    // sharing, or removing, each other's files.
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("vantrel-editor-file-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(Folder); }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const auto path = Folder / name;
        // The stream is a temporary, so it closes at the end of this statement and the bytes are
        // on file before the path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

TEST_F(EditorLevelFileTest, TheWaitingPopupIsHiddenInEveryOutcome)
{
    EditorTestBench source;
    source->StartNewLevel();
    source->ConfirmBlockPlacement(TileType::Wire, {2, 4}, {5, 4});
    UserLevelData level = source->GetUserLevelDataSaved({0, 0});
    // Differs from the configured theme 3, so the last check can tell the file's theme from the
    // default.
    level.ThemeID = 2;
    const auto good = Write("good.km", UserLevelSerializer::Serialize(level));
    // The good file is already written, so this change reaches only the files below.
    level.ModeType = Vantrel::Engine::Data::ModeType::CrownChaser;
    const auto crown = Write("crown.km", UserLevelSerializer::Serialize(level));
    const auto meta = Write("meta.km", UserLevelSerializer::Serialize(level.GetMetaData()));

    struct Case
    {
        const char* Name;
        std::filesystem::path File;
        const char* Error; // nothing when it loads
    };
    const Case cases[] = {
        {"no file starts a new level", Folder / "missing.km", nullptr},
        {"a level file loads", good, nullptr},
        {"a crown-chaser level is refused before anything is placed", crown, "ModeType"},
        {"a file of another record", meta, "Level data is null"},
    };
    for (const auto& c : cases)
    {
        EditorTestBench bench;
        try
        {
            bench->LoadLevel(c.File);
            EXPECT_EQ(c.Error, nullptr) << c.Name;
        }
        catch (const std::exception& error)
        {
            // Guards the search below, which would otherwise read a null pointer when a load that
            // should succeed throws.
            ASSERT_NE(c.Error, nullptr) << c.Name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Error), std::string::npos)
                << c.Name << ": " << error.what();
            EXPECT_EQ(DumpRegistries(bench->Registries()), "") << c.Name;
        }
        // Reached after a return and after a throw alike, so both ways out of the load must hide
        // the popup.
        EXPECT_FALSE(bench.Ui.WaitingVisible) << c.Name;
        EXPECT_EQ(bench->EditorMode(), UserLevelEditorMode::Select) << c.Name;
    }
    EditorTestBench loaded;
    loaded->LoadLevel(good);
    EXPECT_EQ(DumpRegistries(loaded->Registries()), DumpRegistries(source->Registries()));
    EXPECT_EQ(loaded->ThemeID(), 2);
}

TEST_F(EditorLevelFileTest, TheThemeIdComesFromTheFileButNeedsTheConfiguredOneFirst)
{
    EditorTestBench bench;
    UserLevelData level = bench->NewLevelRecord();
    level.ThemeID = 4;
    const auto file = Write("themed.km", UserLevelSerializer::Serialize(level));
    EXPECT_EQ(bench->ThemeIdForLevel(file), 4);
    // A file that does not exist falls back to the configured theme.
    EXPECT_EQ(bench->ThemeIdForLevel(Folder / "none.km"), 3);
    EditorTestBench unset;
    unset.Config = EditorConfig();
    unset.Make();
    // The file names theme 4, yet the missing setting still throws.
    EXPECT_THROW(unset->ThemeIdForLevel(file), std::runtime_error);
}

} // namespace
