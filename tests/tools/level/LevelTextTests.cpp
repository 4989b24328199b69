/*
 * Tests the text form of levels on one official level and on a small one made in code. The
 * official text must come back unchanged after parsing and printing, the sample's bytes after
 * printing and building. Further tests fix the layout of the text, keep metadata texts apart from
 * level texts, and check the messages for malformed input. The official level is read from the
 * folder named by VANTREL_LEVELS_DIR, a macro the build has to define.
 */
#include "level/UserLevelSerializer.h"
#include "tools/level/LevelText.h"
#include "tools/level/LevelTextError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;

// Binary mode keeps line endings as they are on disk, which matters because the text is compared
// character by character. A file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string OfficialLevel()
{
    return ReadText(std::string(VANTREL_LEVELS_DIR) + "/first-steps.json");
}

UserLevelData SampleLevel()
{
    UserLevelData level;
    // Holds quotes that JSON has to escape and bytes outside ASCII; both must come back unchanged.
    level.Name = "Sample \"quoted\" \xC3\xA9";
    level.CreatorId = std::nullopt;
    level.CreatorTag = "tag";
    level.ThemeID = 3;
    level.DeadZoneOn = false;
    ChunkSave chunk;
    chunk.ChunkGrid = Grid(1, -2);
    chunk.TileSaves = std::vector<TileSave>{TileSave{7, Grid(25, -40), Engine::TileBlockType::EaveLeft},
                                            TileSave{8, std::nullopt, Engine::TileBlockType::NONE}};
    ChunkSave empty;
    // Sets the tile list to null, which is a different value from an empty list.
    empty.TileSaves = std::nullopt;
    level.ChunkSaves = std::vector<ChunkSave>{chunk, empty};
    UserSpawnPointSave spawn;
    spawn.Grid = Grid(2, 1);
    spawn.SubPoints = GridArray{Grid(3, 1), std::nullopt};
    spawn.Direction = Engine::SpawnPointDirection::Left;
    level.SpawnPointSaves = std::vector<UserSpawnPointSave>{spawn};
    UserCheckPointSave checkPoint;
    checkPoint.Grid = Grid(30, 2);
    checkPoint.CheckPointSize = 9;
    level.CheckPointSaves = std::vector<UserCheckPointSave>{checkPoint};
    level.GoalAreaSaves = std::nullopt;
    return level;
}

TEST(LevelText, TextToFileToTextIsStable)
{
    const std::string text = OfficialLevel();
    // An unreadable file shows up here instead of as a confusing parse error.
    ASSERT_FALSE(text.empty());
    bool withMetaData = false;
    const UserLevelData level = LevelText::Parse(text, withMetaData);
    EXPECT_TRUE(withMetaData);
    EXPECT_EQ(LevelText::Print(level, withMetaData), text) << "the official level is kept in printed form";

    const LevelFiles files = LevelText::Build(text);
    ASSERT_TRUE(files.MetaData.has_value());
    const auto meta = UserLevelSerializer::DeserializeMetaData(*files.MetaData);
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->Name, level.Name);
    EXPECT_EQ(LevelText::Print(*UserLevelSerializer::DeserializeLevel(files.Level), true), text);
    ASSERT_EQ(level.SpawnPointSaves->size(), 1u);
    EXPECT_EQ(level.CheckPointSaves->size(), 2u);
    EXPECT_EQ(level.GoalAreaSaves->size(), 1u);
    EXPECT_GE(level.ChunkSaves->size(), 2u);
}

TEST(LevelText, FileToTextToFileGivesIdenticalBytes)
{
    const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(SampleLevel());
    const std::string text = LevelText::PrintFile(bytes);
    const LevelFiles files = LevelText::Build(text);
    EXPECT_EQ(files.Level, bytes);
    EXPECT_FALSE(files.MetaData.has_value());
    EXPECT_EQ(LevelText::PrintFile(files.Level), text);
}

TEST(LevelText, TextPutsOneMemberPerLineInAFixedOrder)
{
    const std::string text = LevelText::Print(SampleLevel());
    EXPECT_LT(text.find("\"FlagData\""), text.find("\"Name\""));
    EXPECT_LT(text.find("\"Name\""), text.find("\"ChunkSaves\""));
    EXPECT_LT(text.find("\"ChunkSaves\""), text.find("\"GoalAreaSaves\""));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // At most one colon means at most one member on a line. This works because no string in
        // the sample contains a colon.
        EXPECT_LE(std::count(line.begin(), line.end(), ':'), 1) << line;
    }
}

TEST(LevelText, AMetadataFileAlonePrintsAndBuildsBackAndOtherBytesAreRefused)
{
    EXPECT_THROW(LevelText::PrintFile(std::vector<std::uint8_t>{1, 2, 3}), LevelTextError);
    const auto meta = UserLevelSerializer::Serialize(SampleLevel().GetMetaData());
    const std::string text = LevelText::PrintFile(meta);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("{\n  \"MetaData\": {", 0), 0u) << text;
    EXPECT_EQ(LevelText::BuildMetaDataOnly(text), meta);
    // Having no value is the normal answer for a text that is not metadata alone, whereas Build
    // throws when it is given a metadata text.
    EXPECT_EQ(LevelText::BuildMetaDataOnly(OfficialLevel()), std::nullopt) << "a level text is not one";
    EXPECT_THROW(LevelText::Build(text), LevelTextError) << "a metadata text holds no level";
}

TEST(LevelText, MalformedTextNamesWhatIsWrong)
{
    struct Case
    {
        const char* text;
        const char* named;
    };
    // 4294967296 is 2^32, one more than 32 bits can hold, so it must be refused and not wrap to 0.
    // The last two cases differ in kind: one is not JSON at all, the other is valid JSON with a
    // list at the top where an object is needed.
    const Case cases[] = {
        {R"({"Name": "x", "Colour": 1})", "Colour: unknown member"},
        {R"({"ThemeID": "three"})", "ThemeID: expected a whole number"},
        {R"({"ThemeID": 4294967296})", "ThemeID: number out of range"},
        {R"({"DeadZoneOn": 1})", "DeadZoneOn: expected true or false"},
        {R"({"ChunkSaves": [{"TileSaves": [{"TileType": "Blok"}]}]})",
         "ChunkSaves[0].TileSaves[0].TileType: unknown tile type \"Blok\""},
        {R"({"ChunkSaves": [{"ChunkGrid": [1]}]})", "ChunkSaves[0].ChunkGrid: expected a grid"},
        {R"({"SpawnPointSaves": [{"Direction": "Up"}]})",
         "SpawnPointSaves[0].Direction: unknown spawn direction"},
        {R"({"CheckPointSaves": [{"Grid": [1, 2], "Size": 3}]})", "CheckPointSaves[0].Size: unknown member"},
        {R"({"GoalAreaSaves": {}})", "GoalAreaSaves: expected a list"},
        {R"({"Name": )", "not JSON"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases)
    {
        try
        {
            LevelText::Build(c.text);
            // Reached only if Build accepted the text; the failure is recorded and the loop goes
            // on to the next case.
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const LevelTextError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Vantrel::Tools
