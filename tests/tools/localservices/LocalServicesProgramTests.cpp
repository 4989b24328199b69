/*
 * Runs the built local services program as a child process and judges it from outside, by its exit
 * status, the text it prints and calls to the ports it opens. ProgramCommand builds the command
 * line, and Serving adds the options of a run that serves. Runs that end by themselves go through
 * RunToEnd; the others keep a PeerProcess, and AddressOf pumps it until the program has printed
 * where it listens. The tests pump the process before they look for new text in its output.
 */
#include "definition/matchmake.grpc.pb.h"
#include "definition/orchestrator.grpc.pb.h"
#include "definition/sync.grpc.pb.h"
#include "platform/net/SessionDirectoryClient.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <grpcpp/create_channel.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Vantrel::Testing::LocalServices
{
namespace
{

namespace fs = std::filesystem;

// Every wait on the program ends by this bound (it runs under sanitizers and load).
constexpr double kProgramSeconds = 60.0;

// The program run through a shell that folds its error output into the captured output.
std::vector<std::string> ProgramCommand(const std::string& arguments)
{
    // The shell splits the arguments, so a caller quotes what has to stay one word, and '' passes
    // an empty argument. With exec the program takes the shell's place under the same pid, so the
    // exit status and any signal sent to that pid are the program's own.
    return {"/bin/sh", "-c",
            std::string("exec '") + VANTREL_LOCAL_SERVICES_PROGRAM + "' " + arguments + " 2>&1"};
}

// The arguments of a run that serves: every port a free one.
std::string Serving(const std::string& arguments)
{
    // Port 0 has the system pick a free port, and tests read the real number from the output. The
    // log folder carries the test process's pid; the matchmaking test builds the same path again
    // to read the logs, so the two must stay alike.
    return "--port 0 --orchestrator-port 0 --directory-port 0 --storage-port 0 --server-logs '" +
           (fs::temp_directory_path() / ("vantrel-localprogram-servers-" + std::to_string(::getpid())))
               .string() +
           "' " + arguments;
}

// Runs the program to its end; its exit status and output.
std::pair<int, std::string> RunToEnd(const std::string& arguments)
{
    PeerProcess process(ProgramCommand(arguments));
    EXPECT_TRUE(process.Started());
    WaitFor([&] { return !process.Pump(); }, kProgramSeconds);
    return {process.ExitCode(), process.Output()};
}

class LocalServicesProgram : public ::testing::Test
{
protected:
    // Clears the folder before as well as after, since a run that was killed never reaches
    // TearDown and would leave its files to the next one.
    void SetUp() override
    {
        _folder = Testing::LocalServices::TestFolder("vantrel-localprogram");
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Waits for the program's "listening on" line; its address.
    static std::string AddressOf(PeerProcess& process)
    {
        // An exit ends the wait too, so a program that refuses to start gives an empty address
        // without using up the whole bound. Callers check the result before they connect.
        WaitFor(
            [&]
            {
                process.Pump();
                return !process.Value("listening on").empty() || process.Exited();
            },
            kProgramSeconds);
        return process.Value("listening on");
    }

    // A file that can't be opened reads as an empty string, not as an error; the pid check in the
    // matchmaking test counts on that.
    static std::string ReadFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string Write(const fs::path& file, const std::string& text)
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
        return file.string();
    }

    fs::path _folder;
};

TEST_F(LocalServicesProgram, HelpNamesEveryOption)
{
    const auto [status, output] = RunToEnd("--help");
    EXPECT_EQ(status, 0);
    for (const char* option :
         {"--scenario <file>", "--state <file>", "--listen <address>", "--port <number>",
          "--orchestrator-port <number>", "--directory-port <number>", "--storage-port <number>",
          "--storage <folder>", "--help", "--version", "not the production backend"})
    {
        EXPECT_NE(output.find(option), std::string::npos) << option;
    }
}

TEST_F(LocalServicesProgram, AMisusedOptionStopsItWithStatusTwo)
{
    // The cases cover a missing value, a number out of range (65535 is the highest port, so 65536
    // is the first above it), trailing letters, an unknown option, a port put into --listen, an
    // option given twice and an empty file name.
    for (const char* arguments :
         {"--port", "--port 70000", "--port -1", "--port 80x", "--frobnicate", "--listen 127.0.0.1:80",
          "--state a --state b", "--scenario ''", "--orchestrator-port x", "--directory-port 65536",
          "--storage-port x", "--storage"})
    {
        const auto [status, output] = RunToEnd(arguments);
        EXPECT_EQ(status, 2) << arguments;
        EXPECT_NE(output.find("vantrel-local-services: "), std::string::npos) << arguments;
    }
}

TEST_F(LocalServicesProgram, AMalformedScenarioIsRefusedWithTheFileThePathAndTheReason)
{
    // The skins are a string where a list belongs. The expected message gives the place as a path
    // into the JSON: runners, entry 0, skins.
    const auto scenario = Write(_folder / "broken.json", R"({"runners":[{"heroId":"1","skins":"101"}]})");
    const auto [status, output] = RunToEnd(Serving("--scenario '" + scenario + "'"));
    // Status 1 stands for something refused at start-up, apart from the 2 of a misused command
    // line.
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find(scenario + ": /runners/0/skins: expected an array"), std::string::npos) << output;
    EXPECT_EQ(output.find("listening on"), std::string::npos);
}

TEST_F(LocalServicesProgram, ADamagedStateFileIsRefusedAndLeftUntouched)
{
    const std::string damaged = "{\"format\":\"vantrel-local-services-state\",\"version\":1,";
    const auto state = Write(_folder / "state.json", damaged);
    const auto [status, output] = RunToEnd(Serving("--state '" + state + "'"));
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("the state file " + state + " is refused: not JSON"), std::string::npos) << output;
    std::ifstream in(state, std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), damaged);
}

TEST_F(LocalServicesProgram, AnAddressOfNoInterfaceIsRefused)
{
    const auto [status, output] = RunToEnd(Serving("--listen 192.0.2.1"));
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("could not listen on 192.0.2.1:0"), std::string::npos) << output;
}

TEST_F(LocalServicesProgram, ServesOn127001LogsEachCallAndKeepsTheAccountAcrossRuns)
{
    const auto state = (_folder / "state.json").string();
    const auto player = GuestUserId(51);
    std::string tag;
    {
        PeerProcess process(ProgramCommand(Serving("--state '" + state + "'")));
        const auto address = AddressOf(process);
        // No --listen is passed, so this also pins the default to loopback. Searching with rfind
        // from position 0 is a starts-with test, which an empty address fails as well.
        ASSERT_EQ(address.rfind("127.0.0.1:", 0), 0u) << process.Output();
        auto stub = frontend::Sync::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
        frontend::SyncRequest request;
        frontend::SyncResponse answer;
        ASSERT_TRUE(stub->Sync(LocalServicesHarness::As(player).get(), request, &answer).ok());
        tag = answer.userstate().userdata().runnertag();
        // The log line may arrive after the client has its answer, so the test waits for it rather
        // than looking once.
        EXPECT_TRUE(WaitFor(
            [&]
            {
                process.Pump();
                return process.Output().find("/frontend.Sync/Sync user=" + player + " OK ") !=
                       std::string::npos;
            },
            kProgramSeconds))
            << process.Output();
    }
    // The first run was killed (the process object's end); the state was written before the answer.
    PeerProcess process(ProgramCommand(Serving("--state '" + state + "'")));
    const auto address = AddressOf(process);
    ASSERT_FALSE(address.empty()) << process.Output();
    auto stub = frontend::Sync::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
    frontend::SyncRequest request;
    frontend::SyncResponse answer;
    ASSERT_TRUE(stub->Sync(LocalServicesHarness::As(player).get(), request, &answer).ok());
    EXPECT_EQ(answer.userstate().userdata().runnertag(), tag);
}

TEST_F(LocalServicesProgram, TheOrchestratorPortTheSessionDirectoryAndTheObjectStoreServeToo)
{
    PeerProcess process(ProgramCommand(Serving("")));
    // The wait is for the "listening on" line alone. The other addresses are read right after it,
    // so the test relies on the program printing them no later than that line.
    ASSERT_FALSE(AddressOf(process).empty()) << process.Output();
    const auto orchestratorAddress = process.Value("orchestrator on");
    const auto directoryAddress = Platform::Net::NetAddress::Parse(process.Value("session directory on"));
    ASSERT_TRUE(directoryAddress.has_value()) << process.Output();
    ASSERT_NE(directoryAddress->Port, 0);

    auto orchestrator = orchestrator::Orchestrator::NewStub(
        grpc::CreateChannel(orchestratorAddress, grpc::InsecureChannelCredentials()));
    grpc::ClientContext context;
    orchestrator::ReportMatchResultRequest report;
    report.set_roomid("room-1");
    orchestrator::ReportMatchResultResponse answer;
    EXPECT_TRUE(orchestrator->ReportMatchResult(&context, report, &answer).ok());

    const Platform::Net::SessionDirectoryClient directory(*directoryAddress, std::chrono::seconds(10));
    Platform::Net::NetAddress server;
    server.Port = 27015;
    EXPECT_TRUE(directory.Register("session-1", server, "server-1").Answered);
    const auto found = directory.Find("session-1");
    ASSERT_TRUE(found.Answered);
    EXPECT_TRUE(found.Is(Platform::Net::SessionDirectory::Outcome::Found)) << process.Output();
    ASSERT_TRUE(found.Address.has_value());
    EXPECT_EQ(found.Address->Port, 27015);

    // The start-up's server-status document, from the object store the deployment's StorageBase names.
    const auto storeAddress = Platform::Net::NetAddress::Parse(process.Value("object store on"));
    ASSERT_TRUE(storeAddress.has_value()) << process.Output();
    // The result of Get is false when no reply came, so it is asserted before the status and body
    // are read.
    httplib::Client store("127.0.0.1", storeAddress->Port);
    const auto status = store.Get("/assets/server_status.json");
    ASSERT_TRUE(status) << process.Output();
    EXPECT_EQ(status->status, 200);
    EXPECT_NE(status->body.find("\"ServerOpen\":true"), std::string::npos) << status->body;
}

TEST_F(LocalServicesProgram, AMatchmadePlayerGetsTheRoomOfARealDedicatedServerThatStoodBy)
{
    // The services and the server they start run in a home of their own, with the repository's content; the
    // services' pid is kept so that they are stopped as a user would, ending the server they started.
    const auto home = _folder / "home";
    fs::create_directories(home);
    const auto pidFile = _folder / "services.pid";
    // The shell writes its own pid; exec and env then replace the process without changing that
    // pid, so the file names the services program itself.
    PeerProcess process(
        {"/bin/sh", "-c",
         "echo $$ >'" + pidFile.string() + "'; cd '" + home.string() + "' && exec env -u DISPLAY -u " +
             "WAYLAND_DISPLAY HOME='" + home.string() + "' VANTREL_CONTENT_DIR='" + VANTREL_CONTENT_DIR +
             "' VANTREL_BUILT_CONTENT_DIR='" + VANTREL_BUILT_CONTENT_DIR + "' '" +
             VANTREL_LOCAL_SERVICES_PROGRAM + "' " +
             Serving(std::string("--server-program '") + VANTREL_SERVER_PROGRAM + "'") + " 2>&1"});
    const auto address = AddressOf(process);
    ASSERT_FALSE(address.empty()) << process.Output();
    ASSERT_NE(process.Output().find("matchmaking with "), std::string::npos) << process.Output();

    const auto player = GuestUserId(111);
    const auto channel = grpc::CreateChannel(address, grpc::InsecureChannelCredentials());
    {
        auto sync = frontend::Sync::NewStub(channel);
        frontend::SyncRequest request;
        frontend::SyncResponse answer;
        ASSERT_TRUE(sync->Sync(LocalServicesHarness::As(player).get(), request, &answer).ok());
    }
    auto stub = frontend::Matchmake::NewStub(channel);
    auto context = LocalServicesHarness::As(player);
    // Read blocks until the server sends something or ends the stream, so the deadline is what
    // bounds the loop below: when it passes, Read returns false and Finish reports the error.
    context->set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(120));
    auto stream = stub->Matchmake(context.get());
    frontend::MatchmakeRequest request;
    auto& participant = *request.add_participants();
    participant.set_uid(player + ":device");
    participant.set_heroid("1");
    ASSERT_TRUE(stream->Write(request));
    std::vector<frontend::MatchmakeResponse> answers;
    frontend::MatchmakeResponse answer;
    while (stream->Read(&answer))
    {
        answers.push_back(answer);
        // The client keeps its side open until the first answer, then closes it for writing and
        // goes on reading. Two answers are expected: one without a room, then one that names
        // local-match-1.
        if (answers.size() == 1)
        {
            stream->WritesDone();
        }
    }
    const auto status = stream->Finish();
    // Takes in what the program printed during the call, so that the failure texts and the search
    // for the match line can see it.
    process.Pump();
    EXPECT_TRUE(status.ok()) << status.error_message() << "\n" << process.Output();
    ASSERT_EQ(answers.size(), 2u) << process.Output();
    EXPECT_TRUE(answers[0].roomid().empty());
    EXPECT_EQ(answers[1].roomid(), "local-match-1");
    EXPECT_NE(process.Output().find("match local-match-1 formed: 1 players, 3 bots"), std::string::npos);
    // The server's standby call is logged when it ends, which may come after the player's answer.
    EXPECT_TRUE(WaitFor(
        [&]
        {
            process.Pump();
            return process.Output().find("/orchestrator.Orchestrator/Standby user=server OK") !=
                   std::string::npos;
        },
        kProgramSeconds))
        << process.Output();

    // The leading 0 turns a missing or empty file into 0 instead of an exception from stol, while
    // "4321" becomes "04321" and still reads as 4321 in base ten. The check that follows matters,
    // as kill with pid 0 would signal the test's own process group.
    const pid_t services = static_cast<pid_t>(std::stol("0" + ReadFile(pidFile)));
    ASSERT_GT(services, 0);
    ::kill(services, SIGTERM);
    // Status 0 asks for an orderly end: the program has to handle SIGTERM and exit by itself.
    EXPECT_TRUE(WaitFor([&] { return !process.Pump(); }, kProgramSeconds)) << process.Output();
    EXPECT_EQ(process.ExitCode(), 0);
    // This folder lies outside the fixture's own, so TearDown doesn't reach it and the test
    // removes it. The log, named after the room, is read once the services have ended.
    const auto logs =
        fs::temp_directory_path() / ("vantrel-localprogram-servers-" + std::to_string(::getpid()));
    EXPECT_NE(ReadFile(logs / "local-match-1.log").find("Reserved for level first-steps"), std::string::npos);
    fs::remove_all(logs);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
