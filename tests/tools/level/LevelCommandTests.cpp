// The level tool's command line against hostile inputs and outputs: devices, folders, files past the game's
// size limit, damaged tile lists, out-of-range enums, oversized texts, and a level and metadata written as a
// pair.

#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/render/Texture2D.h"
#include "platform/serial/NrbfWriter.h"
#include "tools/level/LevelCommand.h"
#include "tools/level/LevelText.h"
#include "tools/level/LevelThumbnail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;
using Platform::Serial::ClassObject;
using Platform::Serial::NrbfValue;
using Platform::Serial::PrimitiveValue;

// Two touching block tiles in one chunk. WithMetaData makes build demand a second output path, and
// the thumbnail test computes its picture size from this two by one shape, so a change here
// affects several tests.
const char* const kLevelText = R"({
  "WithMetaData": true,
  "Name": "pair",
  "CreatorId": "Vantrel",
  "ChunkSaves": [{"ChunkGrid": [0, 0], "TileSaves": [{"ID": 1, "Grid": [0, 0], "TileType": "Block"},
                                                     {"ID": 2, "Grid": [1, 0], "TileType": "Block"}]}]
})";

// Gives each test a folder of its own and runs the command in-process with string streams in place
// of the console. The streams hold the latest run only, so a test that needs earlier output has to
// copy it before the next Run.
class LevelCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-level-tool-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override
    {
        // With an error_code, a failed cleanup does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Returns the exit code. The tests below expect 0 for success, 1 when the files or their
    // content are refused, and 2 when the number of arguments is wrong.
    int Run(const std::vector<std::string>& arguments)
    {
        _out.str("");
        _err.str("");
        return LevelCommand::Run(arguments, _out, _err);
    }
    std::filesystem::path Write(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = _folder / name;
        // The temporary stream is closed at the end of this statement, so the content is on file
        // before the path is handed out. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::filesystem::path WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        // Building the string from a range keeps zero bytes, which a C string would end at.
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    // A level whose second tile's shape is the meaningless 99: the reader drops that tile with a warning.
    std::vector<std::uint8_t> DamagedTileList()
    {
        // The second tile gets NONE as a marker that can be found again in the serialized
        // document, where the number is then changed to 99.
        UserLevelData level;
        level.Name = "damaged";
        level.ChunkSaves = std::vector<ChunkSave>{ChunkSave{
            Grid(0, 0), std::vector<TileSave>{TileSave{1, Grid(0, 0), Engine::TileBlockType::Block},
                                              TileSave{2, Grid(1, 0), Engine::TileBlockType::NONE}}}};
        Platform::Serial::NrbfDocument doc = UserLevelSerializer::ToDocument(level);
        // The loop walks a copy of the objects while the document itself is being changed.
        for (const auto& object :
             std::vector<Platform::Serial::NrbfObject>(doc.Objects().begin(), doc.Objects().end()))
        {
            const ClassObject* instance = object.AsClass();
            if (instance && instance->Class->Name == "Vantrel.Engine.TileBlockType" &&
                instance->Values[0].AsPrimitive().AsInt32() ==
                    static_cast<std::int32_t>(Engine::TileBlockType::NONE))
            {
                // The object in hand belongs to the copy, so the change has to go through Find by
                // id to reach the document that is written below.
                std::get<ClassObject>(doc.Find(object.Id)->Value).Values[0] =
                    NrbfValue::Primitive(PrimitiveValue::Int32(99));
            }
        }
        return Platform::Serial::NrbfWriter::Write(doc);
    }

    std::filesystem::path _folder;
    std::ostringstream _out;
    std::ostringstream _err;
};

// Every refusal must give exit code 1 and leave the output empty, so that nothing half printed can
// be taken for a level.
TEST_F(LevelCommandTest, PrintReadsOnlyRegularFilesWithinTheGamesLimit)
{
    const std::filesystem::path folder = _folder / "a-folder";
    std::filesystem::create_directories(folder);
    const std::filesystem::path big = _folder / "big.km";
    {
        // resize_file needs an existing file, so one byte is written first.
        std::ofstream(big, std::ios::binary) << "x";
    }
    // One byte over the limit: 104857600 + 1 = 104857601, the number the expected message spells
    // out. Growing the file this way avoids writing 100 MB.
    std::filesystem::resize_file(big, static_cast<std::uintmax_t>(MapUtils::MAX_BYTES) + 1); // sparse
    struct Case
    {
        std::string Path;
        std::string Error;
    };
    // The messages are compared whole, including the final newline. Reading /dev/zero would not
    // reach an end, so the kind of file has to be checked before its content is read.
    const std::vector<Case> cases = {
        {"/dev/zero", "/dev/zero: is not a regular file (a device, a pipe or a socket)\n"},
        {folder.string(), folder.string() + ": is a folder, not a level file\n"},
        {big.string(),
         big.string() + ": the file has 104857601 bytes, more than the 104857600 the game reads\n"},
        {(_folder / "missing.km").string(),
         (_folder / "missing.km").string() + ": cannot open the file (No such file or directory)\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Run({"print", c.Path}), 1) << c.Path;
        EXPECT_EQ(_err.str(), c.Error);
        EXPECT_TRUE(_out.str().empty());
    }
    // Opening a FIFO for reading normally waits for a writer. If the tool did that, this test
    // would hang instead of failing.
    const auto fifo = _folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Run({"print", fifo.string()}), 1) << "a FIFO with no writer must not block the tool";
    EXPECT_NE(_err.str().find("is not a regular file"), std::string::npos) << _err.str();
}

// Goes from text to level, to printed text, to a second level, and compares the two levels byte by
// byte. Values the game refuses must survive that trip, because build accepts them and plain print
// only warns.
TEST_F(LevelCommandTest, WhatPrintWritesBuildsTheSameBytesAndStrictPrintRefusesWhatTheGameRefuses)
{
    // NaN and -Infinity stand in quotes because JSON has no number for them. The third case is an
    // ordinary number that lies outside its range of 0 to 63.
    const struct
    {
        const char* name;
        const char* records;
        std::string refusal;
    } cases[] = {
        {"nan", R"("ProjectileShooterSaves": [{"Duration": "NaN", "Grid": [4, 4]}])",
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Duration is NaN, not a finite number"},
        {"infinite", R"("LaserSaves": [{"StartAngle": "-Infinity", "Grid": [4, 4]}])",
         "LaserSaves[0] (UserLaserSave): StartAngle is -Infinity, not a finite number"},
        {"long", R"("ConveyorBeltSaves": [{"Length": 100000000, "Grid": [4, 1]}])",
         "ConveyorBeltSaves[0] (UserConveyorBeltSave): Length is 100000000, outside 0 to 63"},
    };
    for (const auto& c : cases)
    {
        const auto first = _folder / (std::string(c.name) + ".km");
        const auto again = _folder / (std::string(c.name) + "-again.km");
        ASSERT_EQ(
            Run({"build", Write(std::string(c.name) + ".json", std::string("{") + c.records + "}").string(),
                 first.string()}),
            0)
            << c.name << ": " << _err.str();
        ASSERT_EQ(Run({"print", first.string()}), 0) << c.name << ": " << _err.str();
        EXPECT_NE(_err.str().find("warning: the game refuses this level: " + c.refusal), std::string::npos)
            << c.name << ": " << _err.str();
        // Copied now because the next Run clears _out.
        const std::string printed = _out.str();
        ASSERT_EQ(
            Run({"build", Write(std::string(c.name) + "-printed.json", printed).string(), again.string()}), 0)
            << c.name << ": " << _err.str();
        std::ifstream a(first, std::ios::binary);
        std::ifstream b(again, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
                  std::string(std::istreambuf_iterator<char>(b), {}))
            << c.name << ": what print writes builds the same file";
        // The warning that plain print let pass becomes a failure under --strict, and the text is
        // held back.
        EXPECT_EQ(Run({"print", "--strict", first.string()}), 1) << c.name;
        EXPECT_TRUE(_out.str().empty()) << c.name;
    }
}

// Covers warnings from the reader itself, where part of the level is lost, as opposed to values
// that are read but refused by the game.
TEST_F(LevelCommandTest, PrintShowsTheReadersWarningsAndFailsOnThemWhenStrict)
{
    const auto path = WriteBytes("damaged.km", DamagedTileList());
    ASSERT_EQ(Run({"print", path.string()}), 0) << _err.str();
    // Elements count from 0, so element 1 is the second tile, the one with ID 2.
    EXPECT_NE(_err.str().find(path.string() + ": warning: dropped element 1 of TileSaves"), std::string::npos)
        << _err.str();
    EXPECT_NE(_out.str().find("\"ID\": 1"), std::string::npos) << _out.str();
    EXPECT_EQ(_out.str().find("\"ID\": 2"), std::string::npos) << "the dropped tile is not printed";

    // The same file fails under --strict, and the tile that could still be read is not printed
    // either.
    EXPECT_EQ(Run({"print", "--strict", path.string()}), 1);
    EXPECT_TRUE(_out.str().empty());
    EXPECT_NE(_err.str().find("1 warning(s); nothing printed (--strict)"), std::string::npos) << _err.str();

    // The counterpart: a level without warnings passes under --strict with an empty error stream,
    // so the failure above comes from the warning and not from the option.
    const auto clean = _folder / "clean.km";
    ASSERT_EQ(Run({"build", Write("clean.json", R"({"Name": "clean"})").string(), clean.string()}), 0)
        << _err.str();
    EXPECT_EQ(Run({"print", "--strict", clean.string()}), 0) << _err.str();
    EXPECT_TRUE(_err.str().empty());
}

// Build has to reject these texts before it creates the output, since a level written from them
// could not be read back as it was meant.
TEST_F(LevelCommandTest, BuildRefusesWhatWouldNotReadBack)
{
    struct Case
    {
        std::string Text;
        std::string Error;
    };
    // The ModeType messages are matched without their upper bound, so a new mode does not break
    // the test. The long name has (16 << 20) + 1 = 16777217 bytes, one too many. The last text is
    // 9 bytes long and stops before its value, so the error is placed at byte 10, just past the
    // end.
    const std::vector<Case> cases = {
        {R"({"ModeType": 99})", "ModeType: 99 is not one of the values 0 to "},
        {R"({"ModeType": -1})", "ModeType: -1 is not one of the values 0 to "},
        {R"({"CameraMode": 2})", "CameraMode: 2 is not one of the values 0 to 1"},
        {R"({"Name": ")" + std::string((16u << 20) + 1, 'n') + "\"}",
         "Name: a text of 16777217 bytes is longer than the 16777216 a level file may hold"},
        {R"({"Name": )", "the text is not JSON (at byte 10)"},
    };
    for (const Case& c : cases)
    {
        const auto text = Write("bad.json", c.Text);
        const auto out = _folder / "bad.km";
        EXPECT_EQ(Run({"build", text.string(), out.string()}), 1) << c.Error;
        // On failure only the first 300 characters are shown, in case the message quotes the 16 MB
        // name.
        EXPECT_NE(_err.str().find(c.Error), std::string::npos) << _err.str().substr(0, 300);
        // The JSON library's own exception tag must not show through in a message meant for the
        // user.
        EXPECT_EQ(_err.str().find("json.exception"), std::string::npos) << _err.str().substr(0, 300);
        // All cases share this output path, so a file left by one of them would also fail the ones
        // after it.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// Two failing builds come first, then one that succeeds with the same paths. The order matters:
// the checks that no level exists hold only as long as no build has succeeded.
TEST_F(LevelCommandTest, BuildWritesTheLevelAndItsMetadataAsAPair)
{
    const auto text = Write("pair.json", kLevelText);
    const auto level = _folder / "pair.km";
    const auto meta = _folder / "pair.kmmeta";

    // The metadata's place is taken by a folder: neither file is written.
    std::filesystem::create_directories(meta);
    EXPECT_EQ(Run({"build", text.string(), level.string(), meta.string()}), 1);
    // The level's own path was free, so its absence shows that trouble with the second target also
    // stops the first.
    EXPECT_FALSE(std::filesystem::exists(level));
    EXPECT_TRUE(std::filesystem::is_directory(meta));
    // Frees the name for the build that succeeds below. This call removes a folder only when it is
    // empty, so it would throw if build had left something inside.
    std::filesystem::remove(meta);

    // No metadata file named although the text asks for one: nothing is written.
    EXPECT_EQ(Run({"build", text.string(), level.string()}), 1);
    EXPECT_NE(_err.str().find("name the metadata file"), std::string::npos) << _err.str();
    EXPECT_FALSE(std::filesystem::exists(level));

    // The files are read back through the serializer, not just looked for, and both tiles have to
    // be there.
    ASSERT_EQ(Run({"build", text.string(), level.string(), meta.string()}), 0) << _err.str();
    std::ifstream levelIn(level, std::ios::binary);
    const std::vector<std::uint8_t> levelBytes(std::istreambuf_iterator<char>(levelIn), {});
    const auto read = UserLevelSerializer::DeserializeLevel(levelBytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ChunkSaves->at(0).TileSaves->size(), 2u);
    std::ifstream metaIn(meta, std::ios::binary);
    const std::vector<std::uint8_t> metaBytes(std::istreambuf_iterator<char>(metaIn), {});
    ASSERT_TRUE(UserLevelSerializer::DeserializeMetaData(metaBytes).has_value());
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
    {
        leftovers.push_back(entry.path().filename().string());
    }
    // The three are pair.json, pair.km and pair.kmmeta. A fourth name would be a leftover of the
    // writing.
    EXPECT_EQ(leftovers.size(), 3u) << "no temporary file is left beside the targets";
}

// Serializes a level and its metadata directly, without the command, and uses those bytes as the
// reference for what print and build must reproduce, first as a pair and then for the metadata
// alone.
TEST_F(LevelCommandTest, PrintTakesALevelWithItsMetadataAndBuildGivesBothBack)
{
    // Filled by Parse because the text has a MetaData entry. Its Name differs from the level's, so
    // mixing up the two records would change the bytes compared below.
    std::optional<UserLevelMetaData> metaRecord;
    const UserLevelData record =
        LevelText::Parse(R"({"WithMetaData": true, "Name": "pair", "CreatorId": "Vantrel",
        "MetaData": {"Name": "Pair, as the list shows it", "CreatorId": "Vantrel"}})",
                         metaRecord);
    ASSERT_TRUE(metaRecord.has_value());
    // Creates empty files to get their paths. The streams below open them again and write the
    // serialized bytes.
    const auto level = Write("in.km", std::string());
    const auto meta = Write("in.kmmeta", std::string());
    const auto levelBytes = UserLevelSerializer::Serialize(record);
    const auto metaBytes = UserLevelSerializer::Serialize(*metaRecord);
    std::ofstream(level, std::ios::binary)
        .write(reinterpret_cast<const char*>(levelBytes.data()),
               static_cast<std::streamsize>(levelBytes.size()));
    std::ofstream(meta, std::ios::binary)
        .write(reinterpret_cast<const char*>(metaBytes.data()),
               static_cast<std::streamsize>(metaBytes.size()));

    ASSERT_EQ(Run({"print", "--strict", level.string(), meta.string()}), 0) << _err.str();
    // This one text carries both records, so a single input file is enough for build to write two
    // outputs.
    const std::string text = _out.str();
    EXPECT_NE(text.find("\"MetaData\""), std::string::npos);
    const auto textFile = Write("pair.json", text);
    const auto outLevel = _folder / "out.km";
    const auto outMeta = _folder / "out.kmmeta";
    ASSERT_EQ(Run({"build", textFile.string(), outLevel.string(), outMeta.string()}), 0) << _err.str();
    std::ifstream levelIn(outLevel, std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(levelIn), {}), levelBytes);
    std::ifstream metaIn(outMeta, std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(metaIn), {}), metaBytes);

    // The files swapped: the second is not a metadata file, and the message names both.
    EXPECT_EQ(Run({"print", level.string(), level.string()}), 1);
    EXPECT_NE(
        _err.str().find(level.string() + " and " + level.string() + ": the file does not hold a metadata"),
        std::string::npos)
        << _err.str();
    // Too many files is a mistake in the call itself, hence 2 rather than the 1 given for bad
    // content.
    EXPECT_EQ(Run({"print", level.string(), meta.string(), meta.string()}), 2) << "at most two files";

    // The metadata file alone, and back.
    ASSERT_EQ(Run({"print", meta.string()}), 0) << _err.str();
    const auto metaText = Write("meta.json", _out.str());
    const auto alone = _folder / "alone.kmmeta";
    // A text that holds only metadata yields one file, so a second output name is refused instead
    // of being ignored.
    EXPECT_EQ(Run({"build", metaText.string(), alone.string(), (_folder / "x.kmmeta").string()}), 1);
    EXPECT_NE(_err.str().find("name one output file"), std::string::npos) << _err.str();
    ASSERT_EQ(Run({"build", metaText.string(), alone.string()}), 0) << _err.str();
    std::ifstream aloneIn(alone, std::ios::binary);
    // Metadata printed alone builds the same bytes as metadata that travelled with its level.
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(aloneIn), {}), metaBytes);
    // The option does not count as a file, so this call names no input.
    EXPECT_EQ(Run({"print", "--strict"}), 2);
}

// Checks devices on both sides of a build: as the target, where the node must survive, and as the
// source, where no level may come out.
TEST_F(LevelCommandTest, BuildNeverReplacesADevice)
{
    // /dev/full fails writes as if the disk were full. It does not exist on every system, so the
    // test is skipped without it.
    if (!std::filesystem::is_character_file("/dev/full"))
    {
        GTEST_SKIP() << "no /dev/full here";
    }
    const auto text = Write("one.json", R"({"Name": "one"})");
    EXPECT_EQ(Run({"build", text.string(), "/dev/full"}), 1);
    EXPECT_NE(_err.str().find("/dev/full"), std::string::npos) << _err.str();
    // Moving a finished file over the target could, with enough rights, put a regular file in the
    // device's place.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the device node is still a device";
    EXPECT_EQ(Run({"build", "/dev/zero", (_folder / "zero.km").string()}), 1);
    EXPECT_FALSE(std::filesystem::exists(_folder / "zero.km"));
}

} // namespace
} // namespace Vantrel::Tools

namespace Vantrel::Tools
{
namespace
{

// Builds a level, draws it and decodes the PNG again to check its size and a few pixels, then
// tries inputs and outputs that must be refused.
TEST_F(LevelCommandTest, ThumbnailDrawsTheLevelAsAPngAndRefusesWhatIsNoLevel)
{
    const auto text = Write("pair.json", kLevelText);
    const auto level = _folder / "pair.km";
    // The metadata path is needed only because kLevelText asks for metadata; the thumbnail is
    // drawn from the level file.
    ASSERT_EQ(Run({"build", text.string(), level.string(), (_folder / "pair.kmmeta").string()}), 0)
        << _err.str();

    const auto png = _folder / "pair.png";
    ASSERT_EQ(Run({"thumbnail", level.string(), png.string()}), 0) << _err.str();
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    // The 1 by 1 size is a placeholder: after LoadImage the picture has the size of the PNG, as
    // the checks below require.
    Platform::Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(bytes));
    // Two tiles side by side with a cell of margin around them.
    const int cell = LevelThumbnail::kCellPixels;
    // Width is 1 + 2 + 1 = 4 cells and height 1 + 1 + 1 = 3 cells, counting the margin on both
    // sides.
    EXPECT_EQ(picture.Width(), 4 * cell);
    EXPECT_EQ(picture.Height(), 3 * cell);
    // (cell, cell) is the corner pixel of the first tile, and the next point lies one pixel inside
    // the second. The two sky points are the picture's corner and the start of the margin cell
    // diagonally past the second tile.
    EXPECT_EQ(picture.GetPixel32(cell, cell), Platform::Color32(LevelThumbnail::Tile));
    EXPECT_EQ(picture.GetPixel32(2 * cell + 1, cell + 1), Platform::Color32(LevelThumbnail::Tile));
    EXPECT_EQ(picture.GetPixel32(0, 0), Platform::Color32(LevelThumbnail::Sky));
    EXPECT_EQ(picture.GetPixel32(3 * cell, 2 * cell), Platform::Color32(LevelThumbnail::Sky));

    struct Case
    {
        const char* name;
        std::filesystem::path input;
        std::filesystem::path output;
        const char* says;
    };
    std::filesystem::create_directories(_folder / "a-folder");
    // A reader warning is enough to refuse a thumbnail, although plain print accepts the same
    // damaged level. The last case has a good level and fails on its output alone.
    const std::vector<Case> cases = {
        {"a text, not a level", text, _folder / "text.png", "header record"},
        {"a damaged level", WriteBytes("damaged.km", DamagedTileList()), _folder / "damaged.png", "warning"},
        {"a folder", _folder / "a-folder", _folder / "folder.png", "is a folder"},
        {"an output taken by a folder", level, _folder / "a-folder", "is not a regular file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run({"thumbnail", c.input.string(), c.output.string()}), 1);
        EXPECT_NE(_err.str().find(c.says), std::string::npos) << _err.str();
        // Asks for a regular file rather than mere existence, because in the last case the output
        // is a folder that was there before.
        EXPECT_FALSE(std::filesystem::is_regular_file(c.output));
    }
    // Without an output path the call is incomplete, which gives 2 like the other wrong argument
    // counts.
    EXPECT_EQ(Run({"thumbnail", level.string()}), 2);
}

} // namespace
} // namespace Vantrel::Tools
