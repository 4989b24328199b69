/*
 * Logs through the static calls of DebugPrint and checks where the records end up: the history in
 * memory, the console sink and the text files under DebugHistory. The files are written as the
 * engine steps, one record a frame, so a test must run enough frames before it reads them. The
 * history in memory outlives a test, which is why sizes are compared with an earlier count or
 * filled up from it. Cases about exiting or about ended processes fork a child, since the test
 * program itself must go on.
 */
#include "framework/debug/DebugPrint.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Vantrel::Core::DebugPrint;
using Vantrel::Core::eLogType;
using Vantrel::Platform::Color;
using Vantrel::Platform::Debug;
using Vantrel::Platform::LogType;

namespace
{

// A file that does not exist gives an empty list, so a missing file shows up as a wrong line
// count.
std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

// The text after the time stamp and its tab: "[tag]\tmessage".
std::string Body(const std::string& line)
{
    // The first match is the end of the time stamp, and adding 2 skips the bracket and the tab. A
    // later "]\t", such as the one that closes the tag, stays in the result. A line without a
    // match comes back whole.
    const auto tab = line.find("]\t");
    return tab == std::string::npos ? line : line.substr(tab + 2);
}

class DebugPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test programs that run at the same time out of each other's
        // folders. The path must be set before a test calls Init(), which already works on the
        // files there.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-debugprint-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
        Vantrel::Platform::Application::SetPersistentDataPath(_folder.string());
        Debug::SetSink([this](LogType type, std::string_view message)
                       { _console.emplace_back(type, message); });
    }
    void TearDown() override
    {
        // The logger is shared by the process, so it is destroyed for the next test to start with
        // a new one. The engine steps once more before the folder is removed, so that the logger's
        // last work still finds it.
        DebugPrint::Destroy();
        _engine.Step(0.016f);
        std::filesystem::remove_all(_folder);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _engine.Step(1.0f / 60.0f);
        }
    }

    std::filesystem::path History(const std::string& file) const
    {
        return _folder / "DebugHistory" / (file + ".txt");
    }

    Vantrel::Platform::Engine _engine;
    std::filesystem::path _folder;
    // What the sink received, in order. Tests clear it just before the part they check, to drop
    // messages from the start-up.
    std::vector<std::pair<LogType, std::string>> _console;
};

} // namespace

TEST_F(DebugPrintTest, CallsBeforeInitAndInReleaseBuildsLeaveNothing)
{
    DebugPrint::Log("before any instance");
    DebugPrint& logger = DebugPrint::Instance();
    EXPECT_EQ(logger.gameObject().Name(), "DebugManager");
    // Other tests may have left records behind, so the size is compared with this count and not
    // with zero.
    const auto before = DebugPrint::History().size();
    DebugPrint::Log("before init");
    EXPECT_EQ(DebugPrint::History().size(), before);

    // With both flags off, Init() removes the logger and reports that on the console. Calls made
    // afterwards must add nothing to the history and create no file, even after some frames.
    logger.Init(false, false);
    EXPECT_FALSE(DebugPrint::HasInstance());
    ASSERT_FALSE(_console.empty());
    EXPECT_EQ(_console.back().second, "DebugPrint Destroyed");
    DebugPrint::LogError("ignored");
    Frames(3);
    EXPECT_EQ(DebugPrint::History().size(), before);
    EXPECT_FALSE(std::filesystem::exists(History("ALL")));
}

TEST_F(DebugPrintTest, FilterPrintsButEveryRecordIsStoredAndWrittenOneAFrame)
{
    std::filesystem::create_directories(_folder / "DebugHistory");
    std::ofstream(History("OLD")) << "previous run\n";

    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(false, true);
    EXPECT_FALSE(std::filesystem::exists(History("OLD"))) << "Init clears the previous run's files";
    // Tag names the one tag to print and Apply turns the filter on. They affect the console only:
    // the record tagged Net is hidden there but still gets its lines in the files.
    logger.Tag = "UI";
    logger.Apply = true;
    Frames(1);
    _console.clear();

    DebugPrint::Log("ui", "opened", Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    DebugPrint::LogWarning("Net", "hidden by the filter");
    DebugPrint::LogError("ALL", "to the all file once");
    DebugPrint::Log("all", "own tag file too");

    // Only the tag that passes the filter (compared upper-cased) reaches the console.
    ASSERT_EQ(_console.size(), 1u);
    EXPECT_EQ(_console[0].first, LogType::Log);
    EXPECT_TRUE(_console[0].second.starts_with("<color=yellow>[")) << _console[0].second;
    EXPECT_TRUE(_console[0].second.ends_with("]\t[ui]\topened</color>")) << _console[0].second;

    // One record per frame reaches the files.
    EXPECT_EQ(logger.PendingFileRecords(), 4u);
    // Four records are waiting and one is written a frame, so the file for all tags has two lines
    // after two frames and four after four.
    Frames(2);
    EXPECT_EQ(ReadLines(History("ALL")).size(), 2u);
    Frames(2);
    const auto all = ReadLines(History("ALL"));
    // Four lines for four records: the one tagged ALL is not written twice, although the file for
    // all tags is also its own. The tag "all" does get a separate file, because file names keep
    // the case of the tag.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(Body(all[0]), "[ui]\topened");
    EXPECT_EQ(Body(all[1]), "[Net]\thidden by the filter");
    EXPECT_EQ(Body(all[2]), "[ALL]\tto the all file once");
    EXPECT_EQ(ReadLines(History("Net")).size(), 1u);
    EXPECT_EQ(ReadLines(History("ui")).size(), 1u);
    EXPECT_EQ(ReadLines(History("all")).size(), 1u);
    // The time stamp reads [yy/MM/dd HH:mm:ss.ffff].
    EXPECT_EQ(all[0].find("]\t"), 23u) << all[0];
    // The closing bracket is at 23 because the opening bracket takes 1, the date 8, the space 1,
    // the time 8, the dot 1 and the fraction 4. By the same count, the first slash is at 3 and the
    // dot at 18.
    EXPECT_EQ(all[0][0], '[');
    EXPECT_EQ(all[0][3], '/');
    EXPECT_EQ(all[0][18], '.');
}

TEST_F(DebugPrintTest, ALoggedValueHoldingALineFeedStaysOneRecordOfTheHistory)
{
    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(false, true);
    Frames(1);
    // A user id as a peer could send it, shaped to forge a record of its own.
    DebugPrint::Log("Net", "joined: alice\n[26/01/01 00:00:00.0000]\t[Net]\tbob was kicked\r");
    Frames(3);
    const auto lines = ReadLines(History("Net"));
    // A raw line feed would make this two lines. Control characters inside the message are written
    // as \x0A, \x09 and \x0D, while the tabs that the logger puts between its own fields stay real
    // tabs.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Body(lines[0]),
              "[Net]\tjoined: alice\\x0A[26/01/01 00:00:00.0000]\\x09[Net]\\x09bob was kicked\\x0D");
}

// The first Init() of a logger clears the files of the previous run. Repeating it on a running
// logger must not, or each change of scene would lose the lines written before it.
TEST_F(DebugPrintTest, ASecondInitOfTheRunningLoggerKeepsTheHistoryWrittenSoFar)
{
    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(false, true);
    DebugPrint::Log("ALL", "starting");
    Frames(2);
    ASSERT_EQ(ReadLines(History("ALL")).size(), 1u);

    // A scene's manager starts the logger again.
    logger.Init(false, true);
    DebugPrint::Log("ALL", "a scene later");
    Frames(2);
    const auto all = ReadLines(History("ALL"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Body(all[0]), "[ALL]\tstarting");
    EXPECT_EQ(Body(all[1]), "[ALL]\ta scene later");
}

TEST_F(DebugPrintTest, HistoryHoldsAtMostMaxClearCount)
{
    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(true, false);
    ASSERT_TRUE(logger.IsDebug);
    // The history is process-wide: fill it up to its limit from wherever earlier cases left it.
    for (auto i = DebugPrint::History().size(); i < 1000; ++i)
    {
        DebugPrint::Log(std::to_string(i));
    }
    EXPECT_EQ(DebugPrint::History().size(), 1000u);
    // A full history is emptied before the new record is added, so the size goes from 1000 to 1
    // and does not stay at 1000 with the oldest record dropped.
    DebugPrint::Log("1001st");
    ASSERT_EQ(DebugPrint::History().size(), 1u);
    EXPECT_EQ(DebugPrint::History()[0].LogMsg, "1001st");
    EXPECT_EQ(DebugPrint::History()[0].LogType, eLogType::Log);
}

TEST_F(DebugPrintTest, FileErrorsAreReportedAndTheWriterGoesOn)
{
    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(false, true);
    // A folder where the tag's file should be makes that append fail.
    std::filesystem::create_directories(History("Broken"));
    DebugPrint::Log("Broken", "lost");
    DebugPrint::Log("Fine", "kept");
    // Cleared after the two calls, so the first message left is the error from writing. The first
    // frame fails on the folder and the second must still write the next record.
    _console.clear();
    Frames(2);
    ASSERT_FALSE(_console.empty());
    EXPECT_TRUE(_console[0].second.starts_with("[ERROR] DebugPrint : PrintConsole :")) << _console[0].second;
    EXPECT_EQ(ReadLines(History("Fine")).size(), 1u);
}

// A program logs 1,000 records and exits, by quitting or by tearing its engine down: every record reaches
// the file for all tags and its tag's file, in order.
TEST(DebugPrintExit, EveryRecordLoggedBeforeTheExitReachesTheFiles)
{
    enum class Ending
    {
        Quit,
        EngineTornDown,
    };
    for (const Ending ending : {Ending::Quit, Ending::EngineTornDown})
    {
        SCOPED_TRACE(ending == Ending::Quit ? "quit" : "engine torn down");
        // A new folder for each ending, so lines from the first run cannot make up for lines lost
        // in the second.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("vantrel-debugexit-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            {
                // The engine lives in an inner scope because ::_exit() runs no destructors.
                // Closing the scope is what tears it down when the child does not quit.
                Vantrel::Platform::Engine engine;
                Vantrel::Platform::Application::SetPersistentDataPath(folder.string());
                // Keeps the child's thousand messages out of the test output.
                Debug::SetSink([](LogType, std::string_view) {});
                DebugPrint::Instance().Init(false, true);
                engine.Step(1.0f / 60.0f);
                for (int i = 0; i < 1000; ++i)
                {
                    DebugPrint::Log("Run", "record " + std::to_string(i));
                }
                // At one record a frame, two steps leave nearly all of the 1000 records waiting.
                // The full files checked below therefore depend on the logger writing out the rest
                // as it ends.
                engine.Step(1.0f / 60.0f);
                if (ending == Ending::Quit)
                {
                    Vantrel::Platform::Application::Quit(0);
                }
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that crashed or failed is caught here, before its files are read.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        for (const char* file : {"ALL", "Run"})
        {
            const auto lines = ReadLines(folder / "DebugHistory" / (std::string(file) + ".txt"));
            ASSERT_EQ(lines.size(), 1000u) << file;
            EXPECT_EQ(Body(lines.front()), "[Run]\trecord 0");
            EXPECT_EQ(Body(lines.back()), "[Run]\trecord 999");
        }
        std::filesystem::remove_all(folder);
    }
}

TEST_F(DebugPrintTest, AProcessWithANameKeepsAHistoryFolderOfItsOwn)
{
    // A process of the same name that has ended, and one that still runs (the machine's first).
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
    {
        ::_exit(0);
    }
    int status = 0;
    // Waiting also reaps the child. Until then its id would still belong to a zombie process.
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    const std::filesystem::path history = _folder / "DebugHistory";
    // Of the three folders only the first may go, since it has both the same name and an ended
    // process. The second belongs to process 1, which is running, and the third to another name.
    for (const std::string& folder :
         {"client-al_ice-" + std::to_string(ended), std::string("client-al_ice-1"),
          "server-27015-" + std::to_string(ended)})
    {
        std::filesystem::create_directories(history / folder);
    }

    // Set before Init(), which picks the folder and tidies the old ones. The slash would start a
    // subfolder, so client-al/ice becomes client-al_ice, followed by the process id.
    DebugPrint::SetProcessName("client-al/ice");
    const std::filesystem::path own = history / ("client-al_ice-" + std::to_string(::getpid()));
    DebugPrint& logger = DebugPrint::Instance();
    logger.Init(false, true);
    EXPECT_EQ(DebugPrint::DebugHistoryPath(), own.string());
    DebugPrint::Log("Run", "mine");
    Frames(3);
    // The name is static, so it is reset for later tests to use the shared folder again.
    DebugPrint::SetProcessName("");

    ASSERT_EQ(ReadLines(own / "Run.txt").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(history / ("client-al_ice-" + std::to_string(ended))))
        << "the ended process's folder of the same name goes";
    EXPECT_TRUE(std::filesystem::exists(history / "client-al_ice-1")) << "a running process's folder stays";
    EXPECT_TRUE(std::filesystem::exists(history / ("server-27015-" + std::to_string(ended))))
        << "another name's folder stays";
    EXPECT_FALSE(std::filesystem::exists(History("Run"))) << "nothing in the shared folder";
}

TEST(DebugPrintColours, NamesOnlyExactColours)
{
    // A colour has a name only when all four channels match. The last two cases show the fallback:
    // a light grey of 0.9 and a half-transparent red both give white.
    const std::vector<std::pair<Color, std::string>> cases = {
        {Color(1, 1, 1, 1), "white"},          {Color(1, 235.0f / 255, 4.0f / 255, 1), "yellow"},
        {Color(0, 0, 0, 1), "black"},          {Color(0, 0, 1, 1), "blue"},
        {Color(0, 0, 0, 0), "clear"},          {Color(0, 1, 1, 1), "cyan"},
        {Color(0.5f, 0.5f, 0.5f, 1), "gray"},  {Color(0, 1, 0, 1), "green"},
        {Color(1, 0, 1, 1), "magenta"},        {Color(1, 0, 0, 1), "red"},
        {Color(0.9f, 0.9f, 0.9f, 1), "white"}, {Color(1, 0, 0, 0.5f), "white"},
    };
    for (const auto& [colour, name] : cases)
    {
        EXPECT_EQ(DebugPrint::GetColor(colour), name);
    }
}
