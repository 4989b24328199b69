// The one reader of level files from disk: what it refuses and why, a level read back whole, and the
// decoder's refusal of damaged bytes passed on as it is.

#include "LevelSamples.h"

#include "level/LevelFileError.h"
#include "level/LevelFileReader.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/ConsoleText.h"
#include "platform/serial/NrbfError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

namespace fs = std::filesystem;

// Exercises reading level files from disk, comparing the exact bytes, level or error that comes
// back. ReadBytes returns raw bytes or throws LevelFileError, and Read goes on to decode them, so
// damaged content surfaces as the decoder's NrbfError. The fixture keeps its files in a folder
// named by process id, so test processes running side by side do not collide; SetUp clears what an
// aborted run may have left and TearDown deletes it.
class LevelFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = fs::temp_directory_path() / ("vantrel_level_file_" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const fs::path file = _folder / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller gets the path to read.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    fs::path _folder;
};

TEST_F(LevelFileReaderTest, RefusesWhatIsNoLevelFileOnDiskNamingTheFileAndTheReason)
{
    fs::create_directories(_folder / "folder.km");
    const fs::path big = Write("big.km", {});
    // One byte over the limit is the smallest size that has to be refused, so an off-by-one in the
    // comparison shows here.
    fs::resize_file(big, static_cast<std::uintmax_t>(MapUtils::MAX_BYTES) + 1); // sparse
    // Opening a pipe for reading blocks until a writer appears, so the reader has to look at the
    // file type before it opens; otherwise this test would hang.
    ASSERT_EQ(::mkfifo((_folder / "pipe.km").c_str(), 0600), 0);
    struct Case
    {
        fs::path file;
        std::string reason;
    };
    // The last case passes the checks made before reading: /proc/self/mem is a regular file that
    // opens, but reading it from address 0 fails with EIO.
    const std::vector<Case> cases = {
        {_folder / "missing.km", "does not exist"},
        {_folder / "folder.km", "is not a regular file"},
        {_folder / "pipe.km", "is not a regular file"},
        {big, "is larger than the level size limit (" + std::to_string(MapUtils::MAX_BYTES) + " bytes)"},
        {_folder / "line\x1b[2J.km", "does not exist"},
        {"/proc/self/mem", "cannot be read (Input/output error)"},
    };
    for (const Case& c : cases)
    {
        try
        {
            (void)LevelFileReader::ReadBytes(c.file);
            ADD_FAILURE() << c.file << " was read";
        }
        catch (const LevelFileError& error)
        {
            // The name with an escape character must come back escaped in the message, so that
            // printing the error cannot send control sequences to a terminal.
            const std::string shown = Platform::ConsoleText::EscapeControls(c.file.string());
            EXPECT_EQ(std::string(error.what()), "the level file " + shown + " " + c.reason);
        }
    }
}

TEST_F(LevelFileReaderTest, ReadsAFileOfTheKernelToItsEndThoughItStatesNoSize)
{
    // A reader that sized its buffer from the stated size would return nothing here, so it has to
    // read until the end of the file.
    ASSERT_EQ(fs::file_size("/proc/self/status"), 0u);
    const std::vector<std::uint8_t> bytes = LevelFileReader::ReadBytes("/proc/self/status");
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).starts_with("Name:"));
    std::vector<std::string> warnings;
    EXPECT_THROW((void)LevelFileReader::Read("/proc/self/status", warnings), Platform::Serial::NrbfError);
}

TEST_F(LevelFileReaderTest, ReadsALevelBackWholeAndPassesTheDecodersRefusalOn)
{
    const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    std::vector<std::string> warnings;
    EXPECT_EQ(LevelFileReader::ReadBytes(Write("level.km", bytes)), bytes);
    EXPECT_EQ(LevelFileReader::Read(_folder / "level.km", warnings), Testing::FullLevel());
    EXPECT_TRUE(warnings.empty());

    // Metadata is a well-formed stream with no level in it, so Read gives an empty optional, while
    // the level cut to 40 bytes breaks the stream and throws.
    const std::vector<std::uint8_t> meta = UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData());
    EXPECT_FALSE(LevelFileReader::Read(Write("meta.km", meta), warnings).has_value());
    EXPECT_THROW(
        (void)LevelFileReader::Read(Write("short.km", {bytes.begin(), bytes.begin() + 40}), warnings),
        Platform::Serial::NrbfError);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
