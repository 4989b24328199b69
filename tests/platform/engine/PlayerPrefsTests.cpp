/*
 * Checks that player preferences survive engine restarts through a JSON file, and what happens
 * when that file is damaged. Each test gets its own temporary directory, and StartEngine points a
 * new engine at it; destroying one engine and then starting the next plays the part of a program
 * restart. Results are read through the PlayerPrefs getters and, where the stored text matters,
 * from the file itself.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
namespace fs = std::filesystem;

namespace
{

class PlayerPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the real
        // name is read back from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "vantrel-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // Runs once the engines local to the test body are gone, so the write on engine stop cannot
    // come after the removal.
    void TearDown() override { fs::remove_all(dir); }

    // A fresh engine that reads the prefs from `dir`.
    std::unique_ptr<Engine> StartEngine()
    {
        auto engine = std::make_unique<Engine>();
        // Drops lines from an earlier session, so a log check cannot match an old error.
        logs.lines.clear();
        logs.Install();
        Application::SetPersistentDataPath(dir.string());
        return engine;
    }
    fs::path File() const { return dir / "PlayerPrefs.json"; }
    // Gives an empty string if the file cannot be opened.
    std::string ReadFile(const fs::path& path) const
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    LogCapture logs;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripThroughTheFile)
{
    {
        auto engine = StartEngine();
        PlayerPrefs::SetInt("Level", 42);
        PlayerPrefs::SetInt("Negative", -7);
        PlayerPrefs::SetFloat("Volume", 0.1f);
        PlayerPrefs::SetString("Name", "Ünïcode \"quoted\"");
        EXPECT_TRUE(PlayerPrefs::Save());
    }
    auto engine = StartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f); // exact: shortest round-trip text
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ünïcode \"quoted\"");
    EXPECT_TRUE(PlayerPrefs::HasKey("Level"));
    // Wrong type or missing key: the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("Missing", 2.5f), 2.5f);

    PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreWrittenWhenTheEngineStops)
{
    {
        auto engine = StartEngine();
        // No Save here: the value is written when the engine goes out of scope.
        PlayerPrefs::SetInt("FullScreen", 1);
    }
    auto engine = StartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("FullScreen"), 1);
}

TEST_F(PlayerPrefsTest, SaveReplacesTheFileAtomically)
{
    auto engine = StartEngine();
    PlayerPrefs::SetInt("A", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string first = ReadFile(File());
    PlayerPrefs::SetInt("A", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // No temporary file is left behind, and the file is complete JSON with the new value.
    for (const auto& entry : fs::directory_iterator(dir))
    {
        EXPECT_EQ(entry.path().filename(), "PlayerPrefs.json");
    }
    EXPECT_NE(ReadFile(File()), first);
    EXPECT_NE(ReadFile(File()).find("\"value\": 2"), std::string::npos);

    // A stale temporary file from a crash in the middle of a save does not disturb reading or saving: every
    // save writes under a name of its own.
    std::ofstream(dir / ".PlayerPrefs.json.tmp-1-0-00000000") << "{\"entr";
    PlayerPrefs::SetInt("A", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(ReadFile(File()).find("\"value\": 3"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / ".PlayerPrefs.json.tmp-1-0-00000000"), "{\"entr");
}

TEST_F(PlayerPrefsTest, CorruptFileIsReportedKeptAsideAndTreatedAsEmpty)
{
    // Three kinds of damage: text that breaks off, valid JSON of the wrong shape, and an entry
    // whose number text has a decimal comma.
    for (const char* content : {"{\"format\":1,\"entries\":{\"A\":{\"type\":\"int\",\"va", "[1,2,3]",
                                "{\"format\":1,\"entries\":{\"A\":{\"type\":\"float\",\"value\":\"1,5\"}}}"})
    {
        // Removes the file set aside in the previous round, so the checks below can only see the
        // one from this round.
        fs::remove(dir / "PlayerPrefs.json.corrupt");
        std::ofstream(File()) << content;
        auto engine = StartEngine();
        EXPECT_FALSE(PlayerPrefs::HasKey("A")) << content;
        EXPECT_TRUE(logs.Contains(LogType::Error, "corrupt")) << content;
        EXPECT_TRUE(fs::exists(dir / "PlayerPrefs.json.corrupt")) << content;
        EXPECT_EQ(ReadFile(dir / "PlayerPrefs.json.corrupt"), content);
        PlayerPrefs::SetInt("B", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(ReadFile(dir / "PlayerPrefs.json.corrupt"), content); // the bad file is not overwritten
    }
}

// A locale whose decimal separator is a comma.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST_F(PlayerPrefsTest, FloatsIgnoreTheDeviceLocale)
{
    // The new locale owns the facet and deletes it, hence the bare new. Streams created from here
    // on use this locale by default and would write 1,25.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    {
        auto engine = StartEngine();
        PlayerPrefs::SetFloat("Sensitivity", 1.25f);
        PlayerPrefs::Save();
    }
    // The float is stored as quoted text with a decimal point.
    EXPECT_NE(ReadFile(File()).find("\"1.25\""), std::string::npos);
    {
        auto engine = StartEngine();
        EXPECT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 1.25f);
    }
    // The global locale belongs to the whole process, so it is put back for the tests that follow.
    std::locale::global(previous);
}

} // namespace
