// The client as a real process against what a stranger's level file or an unkind machine brings: level files
// that read but hold what the game cannot build (refused before the session starts, with the reason), a level
// file of the kernel's, a file-size limit, and a second start on the same data folder, which leaves the
// installed official levels as they are.

#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

class HostileLevelRace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix gives each test its own folder, so runs side by side do not share
        // levels or data.
        _home =
            fs::temp_directory_path() / ("vantrel-hostile-race-" + std::to_string(std::random_device()()));
        fs::create_directories(_home / "levels");
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    // Returns the outcome unchecked, since some tests expect status 0 and others 1. Without a
    // limit argument the optional stays empty.
    Vantrel::Testing::ProgramOutcome Race(const std::vector<std::string>& arguments,
                                          std::optional<rlim_t> fileSizeLimit = std::nullopt) const
    {
        return Vantrel::Testing::RunProgram(VANTREL_CLIENT_PROGRAM, arguments, _home,
                                            {{"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                                             {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}},
                                            fileSizeLimit);
    }
    // A hostile level under a name of its own in the test's folder.
    fs::path Hostile(const std::string& fixture) const
    {
        const fs::path copy = _home / "levels" / (fixture + ".km");
        // Overwriting lets a test ask for the same fixture twice; a missing fixture throws and
        // fails the test.
        fs::copy_file(fs::path(VANTREL_HOSTILE_LEVELS) / (fixture + ".km"), copy,
                      fs::copy_options::overwrite_existing);
        return copy;
    }

    fs::path _home;
};

TEST_F(HostileLevelRace, LevelFilesOutsideTheGamesLimitsAreRefusedBeforeTheSessionStarts)
{
    // The base race with one letter of its tile list's member name changed.
    const fs::path misspelt = _home / "levels" / "misspelt.km";
    {
        std::ifstream in(fs::path(VANTREL_HOSTILE_LEVELS) / "base.km", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = bytes.find("\x09TileSaves");
        ASSERT_NE(at, std::string::npos);
        // The match starts at the byte 0x09, so at + 1 is the T and at + 9 the last s. TileSaves
        // becomes TileSaveq, the name the expected message holds, and the file keeps its length.
        bytes[at + 9] = 'q';
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the client opens it.
        std::ofstream(misspelt, std::ios::binary) << bytes;
    }
    // On Linux /proc/self/mem opens, but a read from offset 0 meets an unmapped address and fails
    // with EIO, hence the "Input/output error" in the last case.
    const struct
    {
        // A std::string owns its text; a char pointer into the temporary that
        // Hostile(...).string() returns would dangle.
        std::string level;
        std::string reason;
    } cases[] = {
        {Hostile("shooter-duration-nan").string(),
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Duration is NaN, not a finite number"},
        {Hostile("belt-length").string(),
         "ConveyorBeltSaves[0] (UserConveyorBeltSave): Length is 100000000, outside 0 to 63"},
        {Hostile("shooters-2000").string(), "the level holds 2000 projectile shooters"},
        {Hostile("tiles-200000").string(), "the level holds 200000 tiles"},
        {Hostile("teleport-circle").string(), "is already an exit of another connection"},
        {misspelt.string(), "skipped the member TileSaveq of Vantrel.Engine.UserLevelEditor.ChunkSave"},
        {"/proc/self/mem", "the level file /proc/self/mem cannot be read (Input/output error)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        const auto run = Race({"--level", c.level, "--seed", "1", "--windowless"});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("The race cannot start: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // Status 1 alone could also come from a race that began and then failed; the absent phase
        // line shows that the refusal came first.
        EXPECT_EQ(run.out.find("phase "), std::string::npos) << "no match was entered";
    }
}

TEST_F(HostileLevelRace, TheHostileLevelsOwnBaseRacePlaysToItsResult)
{
    // The counterpart of the refusals: the unaltered base file plays through, so the misspelt copy
    // is refused for its one changed byte.
    const auto run = Race({"--level", Hostile("base").string(), "--seed", "1", "--windowless"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Result ("), std::string::npos) << run.out;
}

TEST_F(HostileLevelRace, AFileSizeLimitEndsEitherProgramsStartWithTheWritesErrorNotASignal)
{
    // Both programs run under the same limit, so the loop calls RunProgram directly; Race starts
    // the client alone.
    const struct
    {
        const char* program;
        std::vector<std::string> arguments;
    } programs[] = {
        {VANTREL_CLIENT_PROGRAM, {"--level", "first-steps", "--seed", "1", "--windowless"}},
        {VANTREL_SERVER_PROGRAM,
         {"-mapName", "first-steps", "-players", "alice", "-listen-address", "127.0.0.1", "-port", "27990"}},
    };
    for (const auto& p : programs)
    {
        SCOPED_TRACE(p.program);
        // Smaller than an official level file, larger than the messages.
        const auto run =
            Vantrel::Testing::RunProgram(p.program, p.arguments, _home,
                                         {{"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                                          {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}},
                                         16 * 1024);
        // A write past the file-size limit raises SIGXFSZ, which by default kills the process.
        // Only when that signal is ignored, caught or blocked does the write return EFBIG, whose
        // text is "File too large", so signal 0 and that text belong together.
        EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    }
}

TEST_F(HostileLevelRace, ASecondStartOnTheSameDataFolderLeavesTheOfficialLevelsAsTheyAre)
{
    const auto first = Race({"--level", "first-steps", "--seed", "1", "--windowless"});
    ASSERT_EQ(first.status, 0) << first.err;
    // Pairs each installed level with its inode number. A new file renamed over the old one brings
    // another number, even when the bytes are equal.
    std::vector<std::pair<fs::path, ino_t>> installed;
    for (const auto& entry : fs::recursive_directory_iterator(_home / "data"))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".km")
        {
            struct stat info
            {
            };
            ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
            installed.emplace_back(entry.path(), info.st_ino);
        }
    }
    // Without this floor an empty list would let the loop below pass with nothing compared.
    ASSERT_GE(installed.size(), 8u) << "the official levels are installed in the data folder";
    const auto second = Race({"--level", "first-steps", "--seed", "1", "--windowless"});
    ASSERT_EQ(second.status, 0) << second.err;
    for (const auto& [path, inode] : installed)
    {
        struct stat info
        {
        };
        // A level that the second start removed fails here, before its inode is compared.
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_ino, inode) << path << " was written again";
    }
}

} // namespace
