// Whole-file replacement: the target is old or new, never half written, and never something other than a
// regular file; a writer killed in the middle leaves the old content.

#include "platform/engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Vantrel::Platform::AtomicFile;

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A random name gives each test its own folder, so the listings hold only what the test
        // itself made.
        _folder = fs::temp_directory_path() / ("vantrel-atomic-" + std::to_string(std::random_device()()));
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Lists every entry, sorted since the iteration order is unspecified; a leftover temporary
    // file makes the comparison fail.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder))
        {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _folder;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNothingBeside)
{
    const fs::path target = _folder / "prefs.json";
    AtomicFile::Write(target, std::string_view("first"));
    AtomicFile::Write(target, std::string_view("second, longer"));
    EXPECT_EQ(Read(target), "second, longer");

    const fs::path copy = _folder / "copy.json";
    AtomicFile::Copy(target, copy);
    EXPECT_EQ(Read(copy), "second, longer");
    EXPECT_EQ(Names(), (std::vector<std::string>{"copy.json", "prefs.json"}));
}

TEST_F(AtomicFileTest, AWriterLeftUncommittedKeepsTheOldContent)
{
    const fs::path target = _folder / "level.km";
    AtomicFile::Write(target, std::string_view("old"));
    {
        // The writer is destroyed at the end of the block without a commit and has to take its
        // temporary file with it.
        AtomicFile file(target);
        file.Append(std::string_view("new but never committed"));
        // The temporary file lies beside the target, which keeps both on one file system; a rename
        // cannot replace a file atomically across two.
        EXPECT_EQ(file.TemporaryPath().parent_path(), _folder);
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"level.km"}));
}

TEST_F(AtomicFileTest, WritersOfOneTargetAtOnceUseTheirOwnTemporaryFiles)
{
    const fs::path target = _folder / "shared.bin";
    AtomicFile a(target);
    AtomicFile b(target);
    // With a shared temporary file the two texts would mix, and the first commit would take the
    // file away from the second writer.
    EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
    a.Append(std::string_view("from a"));
    b.Append(std::string_view("from b"));
    a.Commit();
    EXPECT_EQ(Read(target), "from a");
    // The second writer is not disturbed by the first commit, and the last commit decides the
    // content.
    b.Commit();
    EXPECT_EQ(Read(target), "from b");
    EXPECT_EQ(Names(), (std::vector<std::string>{"shared.bin"}));
}

TEST_F(AtomicFileTest, ItsTemporaryFilesAreKnownByNameAndNoTargetIs)
{
    AtomicFile file(_folder / "level.km");
    EXPECT_TRUE(AtomicFile::IsTemporaryName(file.TemporaryPath())) << file.TemporaryPath();
    AtomicFile hidden(_folder / ".hidden.png");
    EXPECT_TRUE(AtomicFile::IsTemporaryName(hidden.TemporaryPath())) << hidden.TemporaryPath();
    // None of these files exists, so the answer rests on the name alone. The list holds near
    // misses, such as a visible name with a temporary-looking ending and a bare prefix with
    // nothing after it.
    for (const char* name : {"level.km", "level.km.tmp-1-2-3", ".hidden.png", ".tmp-", "tmp-1", "."})
    {
        EXPECT_FALSE(AtomicFile::IsTemporaryName(_folder / name)) << name;
    }
}

TEST_F(AtomicFileTest, ATargetThatHoldsTheBytesAlreadyIsLeftUntouched)
{
    // The inode number tells a replaced file from an untouched one: a rename puts a different file
    // in place, while skipping the write keeps the old one. A failed stat gives 0.
    const auto inode = [](const fs::path& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const std::string level = "level bytes";
    const std::vector<std::uint8_t> bytes(level.begin(), level.end());
    const fs::path target = _folder / "level.km";
    const fs::path source = _folder / "source.km";
    AtomicFile::Write(source, level);

    // Both functions go through one signature so that they run the same checks; each lambda
    // ignores the argument its function has no use for.
    const struct
    {
        const char* name;
        bool (*write)(const fs::path& source, const fs::path& target, std::span<const std::uint8_t> bytes);
    } writers[] = {
        {"WriteIfChanged", [](const fs::path&, const fs::path& to, std::span<const std::uint8_t> b)
         { return AtomicFile::WriteIfChanged(to, b); }},
        {"CopyIfChanged", [](const fs::path& from, const fs::path& to, std::span<const std::uint8_t>)
         { return AtomicFile::CopyIfChanged(from, to); }},
    };
    for (const auto& writer : writers)
    {
        SCOPED_TRACE(writer.name);
        // The second round starts with the target the first one left; removing a file that is not
        // there is no error.
        fs::remove(target);
        EXPECT_TRUE(writer.write(source, target, bytes)) << "a missing target is written";
        EXPECT_EQ(Read(target), level);
        const auto written = inode(target);
        EXPECT_FALSE(writer.write(source, target, bytes));
        EXPECT_EQ(inode(target), written) << "the same bytes are not written again";

        // Same length as the wanted text, 11 bytes, with only the last one different, so comparing
        // sizes would not be enough.
        AtomicFile::Write(target, std::string_view("level bytez"));
        const auto stale = inode(target);
        EXPECT_TRUE(writer.write(source, target, bytes))
            << "a target of other bytes of the same size is written";
        EXPECT_EQ(Read(target), level);
        // The old file still exists while its replacement is being written, so the new inode
        // cannot be a reused number.
        EXPECT_NE(inode(target), stale);
        // These 5 bytes are the start of the wanted 11, so a comparison that stopped at the end of
        // the target would call them equal.
        AtomicFile::Write(target, std::string_view("level"));
        EXPECT_TRUE(writer.write(source, target, bytes)) << "a shorter target is written";
        EXPECT_EQ(Read(target), level);
    }
    // A missing source is an error and not reported as "unchanged", even though the target already
    // holds good content.
    EXPECT_THROW(AtomicFile::CopyIfChanged(_folder / "missing", target), fs::filesystem_error);
}

TEST_F(AtomicFileTest, RefusesTargetsThatAreNotRegularFiles)
{
    const fs::path folder = _folder / "a-folder";
    // The entry inside shows later that the refused write did not empty or replace the folder.
    fs::create_directories(folder / "inside");
    const fs::path fifo = _folder / "a-fifo";
    // Opening a FIFO for writing blocks until somebody reads from it, so the target's type has to
    // be checked without opening it that way.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = _folder / "a-socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath.c_str());
    // Binding creates the socket's entry in the folder; nobody has to listen on it for this test.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case
    {
        const char* what;
        fs::path target;
    };
    const std::vector<Case> cases = {
        {"a folder", folder}, {"a FIFO", fifo}, {"a socket", socketPath}, {"a device", "/dev/null"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The type is compared before and after, since a rename over a FIFO, a socket or a device
        // would succeed and leave a regular file in its place.
        const auto before = fs::status(c.target).type();
        EXPECT_THROW(AtomicFile::Write(c.target, std::string_view("x")), fs::filesystem_error);
        // The running program's own file is a readable source, so the failure can only come from
        // the target.
        EXPECT_THROW(AtomicFile::Copy("/proc/self/exe", c.target), fs::filesystem_error);
        EXPECT_EQ(fs::status(c.target).type(), before);
    }
    ::close(sock);
    EXPECT_TRUE(fs::exists(folder / "inside"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a-fifo", "a-folder", "a-socket"}));

    // A target that turns into a folder after the writer opened is refused at the commit.
    const fs::path late = _folder / "late";
    // Nothing exists at this path yet, so the constructor accepts it and only the commit can
    // notice the folder.
    AtomicFile file(late);
    file.Append(std::string_view("x"));
    fs::create_directories(late);
    EXPECT_THROW(file.Commit(), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(late));
}

TEST_F(AtomicFileTest, MissingFoldersAndSourcesFailNamingThePath)
{
    try
    {
        // The missing parent folder is not created on the way, which the empty listing at the end
        // confirms.
        AtomicFile::Write(_folder / "nowhere" / "file", std::string_view("x"));
        ADD_FAILURE() << "a file in a missing folder was written";
    }
    catch (const fs::filesystem_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
    EXPECT_THROW(AtomicFile::Copy(_folder / "missing", _folder / "target"), fs::filesystem_error);
    // A folder is no valid source either, and neither failed copy leaves a target or a temporary
    // file.
    EXPECT_THROW(AtomicFile::Copy(_folder, _folder / "target"), fs::filesystem_error);
    EXPECT_TRUE(Names().empty());
}

// A child process rewrites a large file over and over, each version all of one byte; it is killed while
// writing. The target must then hold one whole version.
TEST_F(AtomicFileTest, AProcessKilledWhileWritingLeavesAWholeVersion)
{
    const fs::path target = _folder / "big.bin";
    constexpr std::size_t kSize = 4 * 1024 * 1024;
    // The child reports its progress through this pipe, so the kill follows what the child has
    // done and not a guessed delay.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        std::vector<std::uint8_t> bytes(kSize);
        for (int round = 0;; ++round)
        {
            // Neighbouring versions always differ: round 0 writes 'a', round 25 writes 'z' and
            // round 26 starts over with 'a'.
            std::fill(bytes.begin(), bytes.end(), static_cast<std::uint8_t>('a' + round % 26));
            AtomicFile file(target);
            // Half of the version is out when the parent hears of it, so the kill lands mid-write.
            file.Append(std::span(bytes.data(), kSize / 2));
            const char tick = 't';
            // Round 0 stays silent because no target exists before its commit. The first tick
            // comes from round 1, when the version of 'a' bytes is already in place.
            if (round > 0 && ::write(ready[1], &tick, 1) != 1)
            {
                ::_exit(3);
            }
            file.Append(std::span(bytes.data() + kSize / 2, kSize / 2));
            file.Commit();
        }
    }
    ::close(ready[1]);
    // With the parent's own write end closed, a child that dies early makes the read return 0 and
    // fail the assertion; otherwise it would block for good.
    char tick = 0;
    // The third tick is sent in round 3, after three versions were committed and with half of the
    // fourth written.
    for (int heard = 0; heard < 3; ++heard)
    {
        ASSERT_EQ(::read(ready[0], &tick, 1), 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child also makes sure that it has ended before the target is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    // Tells the kill from an exit of the child's own after a failed write to the pipe.
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string content = Read(target);
    // Checked first, because a short file could still be uniform and front() needs at least one
    // character.
    ASSERT_EQ(content.size(), kSize);
    // Every byte equals the first one exactly when the file holds a single version.
    EXPECT_EQ(content.find_first_not_of(content.front()), std::string::npos) << "the target mixes versions";

    // The killed writer's temporary file is the only other entry; a new write still lands.
    AtomicFile::Write(target, std::string_view("after"));
    EXPECT_EQ(Read(target), "after");
}

} // namespace
