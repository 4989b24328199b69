// The programs' command lines, run as real processes: --help and --version answer on standard output with
// exit status 0, malformed values of known options are refused with status 2, an option in last place is
// absent, an unknown option gets one warning, and control characters of values never reach the terminal or
// the log files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Run forks one of the programs, sends its two output streams into files under _home, waits for it
// and hands back the exit status and both texts in this struct. The tests differ only in the
// command line and environment they give and in what they look for in the result. A test may run
// programs several times: each run overwrites the two output files, while the data folder under
// _home stays and is shared by all runs of that test.
struct Outcome
{
    // Stays -1 when the fork or the wait fails or a signal ends the program. An exit status lies
    // between 0 and 255, so -1 never equals an expected one.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        _home = fs::temp_directory_path() / ("vantrel-programs-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a file system error there instead of throwing, so
        // a folder that cannot be deleted does not fail the test.
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    // Runs the program with the arguments, its data folder under this test's folder and no display.
    Outcome Run(const char* program, const std::vector<std::string>& arguments) const
    {
        const fs::path out = _home / "stdout";
        const fs::path err = _home / "stderr";
        // The child prepares its own streams and environment before it becomes the program, so
        // nothing of this changes the test process.
        const pid_t child = ::fork();
        if (child == 0)
        {
            // O_TRUNC drops the text of an earlier run in the same test, which would otherwise
            // remain behind a shorter output.
            const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // A program that reads its standard input gets the end of file at once instead of
            // waiting on a terminal.
            const int nullFd = ::open("/dev/null", O_RDONLY);
            // Status 127 stands for a failed preparation or a failed execv, and no test expects
            // it. _exit leaves without running the exit handlers or flushing the stream buffers
            // the child copied from the test process.
            if (outFd < 0 || errFd < 0 || nullFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0 ||
                ::dup2(nullFd, 0) < 0)
            {
                ::_exit(127);
            }
            ::setenv("HOME", _home.c_str(), 1);
            ::setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
            // Set after HOME and XDG_DATA_HOME, so an entry of the same name would replace them,
            // but before the display variables are removed, so no entry can bring a display back.
            for (const auto& [name, value] : _environment)
            {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            // execv takes pointers to non-const characters but does not change them. They point
            // into the caller's strings, which outlive the call.
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program));
            for (const std::string& argument : arguments)
            {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            ::execv(program, argv.data());
            ::_exit(127);
        }
        // Only the parent gets here: the child has either become the program or left through
        // _exit.
        Outcome outcome;
        int status = 0;
        // The child id is tested first because waitpid with -1 would wait for any child. The wait
        // has no time limit, so a test must give a command line on which the program ends by
        // itself.
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        {
            outcome.status = WEXITSTATUS(status);
        }
        // Read after the wait, when the program has written everything it will write.
        outcome.out = ReadFile(out);
        outcome.err = ReadFile(err);
        return outcome;
    }

    fs::path _home;
    // Set in the program's environment.
    std::vector<std::pair<std::string, std::string>> _environment;
};

TEST_F(ProgramTest, EveryProgramAnswersHelpAndVersion)
{
    struct Case
    {
        const char* program;
        const char* name;
    };
    for (const Case c :
         {Case{VANTREL_CLIENT_PROGRAM, "vantrel"}, Case{VANTREL_SERVER_PROGRAM, "vantrel-server"},
          Case{VANTREL_IMPORT_PROGRAM, "vantrel-import"}, Case{VANTREL_LEVEL_PROGRAM, "vantrel-level"}})
    {
        SCOPED_TRACE(c.name);
        const Outcome help = Run(c.program, {"--help"});
        EXPECT_EQ(help.status, 0);
        // Only the start of the usage is fixed, while the version text below must match to the
        // last character.
        EXPECT_TRUE(help.out.starts_with(std::string("usage: ") + c.name)) << help.out;
        EXPECT_EQ(help.err, "");
        const Outcome version = Run(c.program, {"--version"});
        EXPECT_EQ(version.status, 0);
        // The macro must be a string literal, since it is joined with its neighbours at compile
        // time.
        EXPECT_EQ(version.out, std::string(c.name) + " " VANTREL_VERSION_TEXT "\n");
        EXPECT_EQ(version.err, "");
    }
}

TEST_F(ProgramTest, MalformedValuesAreRefusedAndATrailingOptionIsAbsent)
{
    struct Case
    {
        const char* program;
        std::vector<std::string> arguments;
        int status;
        const char* message; // in standard error
    };
    // The values fail in different ways: \"abc\" is no number at all, 1e999 is beyond the range of
    // a double, and 12,5 has a comma where the decimal point belongs.
    const std::vector<Case> cases = {
        {VANTREL_SERVER_PROGRAM,
         {"-easy-bot-until-mmr", "abc"},
         2,
         "-easy-bot-until-mmr takes a number, not \"abc\""},
        {VANTREL_SERVER_PROGRAM,
         {"-session", "a", "-normal-bot-until-mmr", "1e999"},
         2,
         "-normal-bot-until-mmr"},
        {VANTREL_SERVER_PROGRAM, {"-normal-bot-until-mmr", "12,5"}, 2, "not \"12,5\""},
        {VANTREL_SERVER_PROGRAM, {"-quit-wait-seconds", "soon"}, 2, "-quit-wait-seconds takes a number"},
        {VANTREL_CLIENT_PROGRAM, {"-screenshot", ""}, 2, "-screenshot takes a value that is not empty"},
        {VANTREL_SERVER_PROGRAM,
         {"-easy-bot-until-mmr", "1500.5", "-session", "room7", "-players", "u1"},
         0,
         ""},
        {VANTREL_SERVER_PROGRAM, {"-quit-wait-seconds", "30", "-session", "room7", "-players", "u1"}, 0, ""},
        // In last place an option has no value: it is absent, not malformed.
        {VANTREL_SERVER_PROGRAM, {"-session", "room7", "-players", "u1", "-easy-bot-until-mmr"}, 0, ""},
    };
    for (const Case& c : cases)
    {
        // The first argument and the count tell the rows apart: -quit-wait-seconds appears once
        // with 2 arguments and once with 6.
        SCOPED_TRACE(c.arguments.front() + " ... (" + std::to_string(c.arguments.size()) + " arguments)");
        const Outcome outcome = Run(c.program, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        if (c.status == 2)
        {
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            // All rows share one _home, and a server run that starts leaves this folder behind.
            // The refused rows must therefore stay ahead of the accepted ones in the table.
            EXPECT_FALSE(fs::exists(_home / "data" / "vantrel" / "DebugHistory")) << "a refused run started";
        }
    }
}

TEST_F(ProgramTest, TheClientAndTheServerTakeTheirOptionsByOneRule)
{
    struct Case
    {
        const char* program;
        std::vector<std::string> arguments;
        int status;
        // Without the ending that lastPlace adds for rows whose status is not 2; empty when no
        // line is looked for.
        const char* message; // a line of standard error
    };
    const std::string lastPlace = " in last place has no value and is taken as absent";
    const std::vector<Case> cases = {
        // In last place an option is absent, with a warning: the client's race options as the server's.
        {VANTREL_CLIENT_PROGRAM, {"--level", "no-such-level", "--seed"}, 1, "vantrel: --seed"},
        {VANTREL_CLIENT_PROGRAM, {"--level", "no-such-level", "-uid"}, 1, "vantrel: -uid"},
        {VANTREL_CLIENT_PROGRAM, {"--level", "no-such-level", "-connect"}, 1, "vantrel: -connect"},
        {VANTREL_CLIENT_PROGRAM, {"--level", "no-such-level", "--level"}, 1, "vantrel: --level"},
        {VANTREL_SERVER_PROGRAM,
         {"-players", "u1", "-session", "a", "-mapName"},
         0,
         "vantrel-server: -mapName"},
        // Without its players the server is the orchestrator's, which needs its id.
        {VANTREL_SERVER_PROGRAM,
         {"-session", "a", "-players"},
         2,
         "vantrel-server: -players in last place has no value and is taken as absent"},
        // A malformed value of a known option stops the program with status 2.
        {VANTREL_SERVER_PROGRAM,
         {"-enable-bots", "maybe"},
         2,
         "vantrel-server: -enable-bots takes true or false, not \"maybe\""},
        {VANTREL_CLIENT_PROGRAM,
         {"-enable-bots", "maybe"},
         2,
         "vantrel: -enable-bots takes true or false, not \"maybe\""},
        {VANTREL_SERVER_PROGRAM,
         {"-quit-wait-seconds", "-3"},
         2,
         "vantrel-server: -quit-wait-seconds takes a number of seconds of at least 0, not \"-3\""},
        {VANTREL_SERVER_PROGRAM,
         {"-load-wait-seconds", "soon"},
         2,
         "vantrel-server: -load-wait-seconds takes a number of seconds of at least 0, not \"soon\""},
        {VANTREL_SERVER_PROGRAM,
         {"-players", ""},
         2,
         "vantrel-server: -players takes user ids separated by commas, not \"\""},
        {VANTREL_SERVER_PROGRAM,
         {"-players", "alice,"},
         2,
         "vantrel-server: -players takes user ids separated by commas, not \"alice,\""},
        {VANTREL_CLIENT_PROGRAM,
         {"--seed", "soon"},
         2,
         "vantrel: --seed needs a whole number between -2147483648 and 2147483647, not 'soon'"},
        {VANTREL_CLIENT_PROGRAM,
         {"-uid", "al ice"},
         2,
         "vantrel: -uid needs a user id of at most 64 printable bytes without spaces or commas, not 'al "
         "ice'"},
        {VANTREL_CLIENT_PROGRAM,
         {"-connect", "127.0.0.1:99999"},
         2,
         "vantrel: -connect needs a server address as host:port, not '127.0.0.1:99999'"},
        {VANTREL_CLIENT_PROGRAM,
         {"--level", ""},
         2,
         "vantrel: --level takes a value that is not empty, not \"\""},
        // Well-formed values run.
        {VANTREL_SERVER_PROGRAM,
         {"-enable-bots", "TRUE", "-load-wait-seconds", "0", "-session", "a", "-players", "u1"},
         0,
         ""},
    };
    for (const Case& c : cases)
    {
        // The brackets make an empty argument, or one with a space such as [al ice], visible in a
        // failure.
        std::string shown = c.program;
        for (const std::string& argument : c.arguments)
        {
            shown += " [" + argument + "]";
        }
        SCOPED_TRACE(shown);
        const Outcome outcome = Run(c.program, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        std::string expected = c.message;
        // A row with status 0 or 1 names only the option: \"vantrel: --seed\" becomes \"vantrel:
        // --seed in last place has no value and is taken as absent\". Rows with status 2 hold
        // their full line, also the one for -players in last place.
        if (!expected.empty() && c.status != 2)
        {
            expected += lastPlace;
        }
        if (!expected.empty())
        {
            std::istringstream lines(outcome.err);
            bool found = false;
            for (std::string line; std::getline(lines, line);)
            {
                // The whole line must be equal, so extra text before or after the message fails
                // the row.
                found = found || line == expected;
            }
            EXPECT_TRUE(found) << expected << "\n" << outcome.err;
        }
    }
    // The rule and every option are in the usage of both programs.
    for (const char* program : {VANTREL_CLIENT_PROGRAM, VANTREL_SERVER_PROGRAM})
    {
        const Outcome help = Run(program, {"--help"});
        for (const char* text :
             {"in last place", "status 2", "-enable-bots <true|false>", "-load-wait-seconds <seconds>",
              "-quit-wait-seconds <seconds>", "-players <text>", "-port <text>"})
        {
            EXPECT_NE(help.out.find(text), std::string::npos) << program << ": " << text << "\n" << help.out;
        }
    }
    const Outcome client = Run(VANTREL_CLIENT_PROGRAM, {"--help"});
    // The space after --windowless and --report-objects ends the name, so a longer option with the
    // same beginning does not count.
    for (const char* text : {"--level <text>", "--seed <text>", "-connect <text>", "-uid <text>",
                             "--windowless ", "--report-objects ", "-screenshot <text>"})
    {
        EXPECT_NE(client.out.find(text), std::string::npos) << text << "\n" << client.out;
    }
}

TEST_F(ProgramTest, UnknownOptionsWarnOnceAndControlCharactersAreEscaped)
{
    // The literal is split before the b because a hexadecimal escape takes every hex digit that
    // follows: \\x07b would be one character, not the bell and a b.
    const Outcome outcome = Run(VANTREL_SERVER_PROGRAM, {"-bogus", "1", "-session",
                                                         "a\x1b]0;owned\x07"
                                                         "b",
                                                         "-bogus", "2", "-Pmode", "3", "-players", "u1"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::size_t warnings = 0;
    // -bogus is given twice but must be counted once, and -Pmode must not be counted at all, since
    // it sets a session property.
    for (std::size_t at = outcome.err.find("unknown option"); at != std::string::npos;
         at = outcome.err.find("unknown option", at + 1))
    {
        ++warnings;
    }
    EXPECT_EQ(warnings, 1u) << outcome.err;
    EXPECT_NE(outcome.err.find("\"-bogus\""), std::string::npos);

    // Neither the terminal nor the history files get the escape or the bell.
    EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(outcome.out.find('\x1b'), std::string::npos);
    // The server's own history folder, "server-<port>-<process id>".
    std::string history;
    for (const auto& folder : fs::directory_iterator(_home / "data" / "vantrel" / "DebugHistory"))
    {
        // The process id at the end is not known here, so the folder is found by its beginning.
        if (folder.path().filename().string().starts_with("server-27015-"))
        {
            history = ReadFile(folder.path() / "CommandLine.txt");
        }
    }
    // Each control byte appears as four plain characters. If no folder matched, history is empty
    // and this check fails, which keeps the search for the bell below from passing on nothing.
    EXPECT_NE(history.find("-session a\\x1B]0;owned\\x07b"), std::string::npos) << history;
    EXPECT_NE(history.find("session property mode = 3"), std::string::npos) << history;
    EXPECT_EQ(history.find('\x07'), std::string::npos);
}

TEST_F(ProgramTest, ThePrefabsOfTheContentFolderAreLoadedAtStartUpAndABrokenOneStopsIt)
{
    const fs::path prefabs = _home / "content" / "prefabs";
    // The subfolder shows that prefabs below the top folder are found too.
    fs::create_directories(prefabs / "fx");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(prefabs / "fx" / "Spark.json") << R"({"root": {"name": "Spark"}})";
    _environment = {{"VANTREL_CONTENT_DIR", (_home / "content").string()}};
    const Outcome good = Run(VANTREL_SERVER_PROGRAM, {"-players", "u1"});
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.err.find("Loaded 1 prefab descriptions from " + prefabs.string()), std::string::npos)
        << good.err;

    // Spark.json is still there, so one bad file among good ones is enough to stop the start.
    std::ofstream(prefabs / "fx" / "Broken.json") << R"({"root": {"name": "Broken", "colour": "red"}})";
    const Outcome broken = Run(VANTREL_SERVER_PROGRAM, {"-players", "u1"});
    // A failed start-up gives 1, unlike the 2 of a refused command line.
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("Start-up stopped: " + (prefabs / "fx" / "Broken.json").string() +
                              ": object \"Broken\": unknown key \"colour\""),
              std::string::npos)
        << broken.err;
}

// The two programs are one code base linked in two flavours: each starts as its own, the client offers the
// window's options and the dedicated server, which has no window, none of them.
TEST_F(ProgramTest, EachProgramStartsInItsOwnFlavour)
{
    struct FlavourCase
    {
        const char* program;
        const char* startLine;
        bool window;
    };
    // A broken prefab stops both right after their first lines.
    const fs::path prefabs = _home / "content" / "prefabs";
    fs::create_directories(prefabs);
    std::ofstream(prefabs / "Broken.json") << R"({"root": {"name": "Broken", "colour": "red"}})";
    _environment = {{"VANTREL_CONTENT_DIR", (_home / "content").string()}};
    for (const FlavourCase& flavour :
         {FlavourCase{VANTREL_CLIENT_PROGRAM, "Client starting, version ", true},
          FlavourCase{VANTREL_SERVER_PROGRAM, "Dedicated server starting, version ", false}})
    {
        SCOPED_TRACE(flavour.program);
        // --help must succeed although the broken prefab is already in place.
        const Outcome help = Run(flavour.program, {"--help"});
        ASSERT_EQ(help.status, 0) << help.err;
        for (const char* windowOption : {"-screenshot <text>", "--windowless "})
        {
            // Checks both directions: the client must list the option, and for the server the
            // search must find nothing.
            EXPECT_EQ(help.out.find(windowOption) != std::string::npos, flavour.window) << windowOption;
        }
        // The server is given its players, so that it does not wait for an orchestrator.
        const Outcome start =
            Run(flavour.program,
                flavour.window ? std::vector<std::string>{} : std::vector<std::string>{"-players", "u1"});
        // The broken prefab makes this the expected end, so the client needs no display and no
        // race to finish.
        EXPECT_EQ(start.status, 1) << start.err;
        // The start-up line, on whichever stream the log writes it to.
        const std::string console = start.out + start.err;
        EXPECT_NE(console.find(flavour.startLine), std::string::npos) << console;
    }
}

} // namespace
