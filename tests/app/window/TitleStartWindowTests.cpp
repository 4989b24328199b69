// The client from its title in a window on a virtual X server of the test's own, against the local services
// started by the test on free ports of 127.0.0.1 and named to the client by a deployment file: the title is
// drawn, the guest is signed in and reaches the lobby, and closing the window ends the program cleanly. A
// deployment file that is missing or refused stops the client with a message naming it; a backend that does
// not answer stops the start-up with its notice, whose OK ends the game cleanly.

#include "ScreenPicture.h"
#include "WatchedProgram.h"
#include "XTool.h"
#include "XvfbDisplay.h"
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vantrel::Platform::ImageCodec;
using Vantrel::Testing::ScreenPicture;
using Vantrel::Testing::WatchedProgram;
using Vantrel::Testing::XTool;
using Vantrel::Testing::XvfbDisplay;

// Loading the content and the scenes, on a loaded machine.
constexpr auto kScreenDeadline = 240s;
constexpr auto kExitDeadline = 120s;

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A TCP port of 127.0.0.1 that nothing listens on: bound, then let go.
int UnusedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    {
        port = ntohs(address.sin_port);
    }
    if (socket >= 0)
    {
        ::close(socket);
    }
    return port;
}

// Distinct colours of the picture, counted up to `enough`: a blank or one-colour picture has one.
int Colours(const ImageCodec::Image& image, int enough = 16)
{
    std::set<std::uint32_t> seen;
    for (const auto& pixel : image.pixels)
    {
        seen.insert(static_cast<std::uint32_t>(pixel.r) << 16 | static_cast<std::uint32_t>(pixel.g) << 8 |
                    pixel.b);
        if (static_cast<int>(seen.size()) >= enough)
        {
            break;
        }
    }
    return static_cast<int>(seen.size());
}

class TitleStartWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-title-" + std::to_string(std::random_device()()));
        fs::create_directories(_home / "client");
        fs::create_directories(_home / "services");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    // The local services on free ports; false (the test failed) when they did not come up. The addresses
    // they printed are in _ports by service ("frontend", "orchestrator", "session directory", "object
    // store").
    bool StartServices()
    {
        _services = std::make_unique<WatchedProgram>(
            VANTREL_LOCAL_SERVICES_PROGRAM,
            std::vector<std::string>{"--port", "0", "--orchestrator-port", "0", "--directory-port", "0",
                                     "--storage-port", "0", "--state",
                                     (_home / "services" / "state.json").string(), "--server-program",
                                     (_home / "no-server").string()},
            _home / "services", WatchedProgram::Environment{});
        EXPECT_TRUE(_services->Started());
        const std::regex address(
            R"(^(orchestrator|session directory|object store|listening) on 127\.0\.0\.1:(\d+)$)");
        while (true)
        {
            std::smatch match;
            const std::optional<std::string> line = _services->WaitForLine(
                [&](const std::string& text) { return std::regex_match(text, address); }, 60s);
            if (!line)
            {
                ADD_FAILURE() << "the local services did not come up:\n"
                              << _services->Output() << ReadWhole(_home / "services" / "stderr");
                return false;
            }
            std::regex_match(*line, match, address);
            const std::string service = match[1] == "listening" ? "frontend" : std::string(match[1]);
            _ports[service] = std::stoi(match[2]);
            if (service == "frontend")
            {
                return _ports.size() == 4;
            }
        }
    }

    // A deployment file of the local services' ports, or of the ports given.
    fs::path WriteDeployment(int frontend, int orchestrator, int storage, int directory)
    {
        const fs::path file = _home / "deployment.json";
        const std::string host = "http://127.0.0.1:";
        std::ofstream(file) << "{\"FrontendAddr\":\"" << host << frontend << "\",\"OrchestratorAddr\":\""
                            << host << orchestrator << "\",\"ServerStatusUrl\":\"" << host << storage
                            << "/assets/server_status.json\",\"StorageBase\":\"" << host << storage
                            << "\",\"SessionDirectoryAddr\":\"" << host << directory << "\"}";
        return file;
    }

    std::unique_ptr<WatchedProgram> StartClient(const std::vector<std::string>& arguments)
    {
        return std::make_unique<WatchedProgram>(
            VANTREL_CLIENT_PROGRAM, arguments, _home / "client",
            WatchedProgram::Environment{{"DISPLAY", _display},
                                        {"SDL_AUDIODRIVER", "dummy"},
                                        {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                                        {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    }

    // Waits for the line "screen opened <screen>".
    static bool Opened(WatchedProgram& client, const std::string& screen)
    {
        return client
            .WaitForLine([&](const std::string& line) { return line == "screen opened " + screen; },
                         kScreenDeadline)
            .has_value();
    }

    std::optional<ImageCodec::Image> Screenshot(const std::string& name)
    {
        const fs::path path = _home / name;
        const Vantrel::Testing::XToolOutcome outcome =
            XTool::Run(_display, {"import", "-window", "root", path.string()});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        std::string error;
        std::optional<ImageCodec::Image> image = ScreenPicture::Read(path, error);
        EXPECT_TRUE(image) << name << ": " << error;
        // Kept beside the other window tests' pictures, for a look.
        if (const char* binary = std::getenv("VANTREL_BINARY_DIR"); binary != nullptr && image)
        {
            std::error_code ignored;
            fs::create_directories(fs::path(binary) / "screenshots", ignored);
            fs::copy_file(path, fs::path(binary) / "screenshots" / name, fs::copy_options::overwrite_existing,
                          ignored);
        }
        return image;
    }

    // The first picture of the screen with more than two colours (a window not yet drawn, or not yet mapped,
    // shows one), taken again until the deadline; none when nothing is drawn by then.
    std::optional<ImageCodec::Image> DrawnScreenshot(const std::string& name)
    {
        const auto until = std::chrono::steady_clock::now() + 120s;
        while (std::chrono::steady_clock::now() < until)
        {
            std::optional<ImageCodec::Image> image = Screenshot(name);
            if (!image || Colours(*image) > 2)
            {
                return image;
            }
        }
        return std::nullopt;
    }

    // Closes the window (SDL turns SIGTERM into the window's close) and checks a clean end.
    void CloseAndExpectCleanExit(WatchedProgram& client)
    {
        client.Signal(SIGTERM);
        const std::optional<int> status = client.WaitForExit(kExitDeadline);
        ASSERT_TRUE(status.has_value()) << "the client did not end\n" << client.Output();
        EXPECT_EQ(*status, 0) << client.Output() << ReadWhole(_home / "client" / "stderr");
        EXPECT_NE(client.Output().find("The window was closed"), std::string::npos) << client.Output();
    }

    fs::path _home;
    std::string _display;
    std::unique_ptr<WatchedProgram> _services;
    std::map<std::string, int> _ports;
};

TEST_F(TitleStartWindowTest, AGuestStartsAtTheTitleReachesTheLobbyAndTheWindowClosesCleanly)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    ASSERT_TRUE(StartServices());
    const fs::path deployment = WriteDeployment(_ports["frontend"], _ports["orchestrator"],
                                                _ports["object store"], _ports["session directory"]);
    const auto client = StartClient({"--deployment", deployment.string()});
    ASSERT_TRUE(client->Started());

    ASSERT_TRUE(Opened(*client, "TitleUI")) << client->Output() << ReadWhole(_home / "client" / "stderr");
    const std::optional<ImageCodec::Image> title = DrawnScreenshot("client_title.png");
    ASSERT_TRUE(title) << "the start draws nothing";

    // A first launch with several regions open asks for the region: the player taps the first row (Asia, 185
    // above the window's centre) and the choice's button (260 below it).
    ASSERT_TRUE(Opened(*client, "RegionsUI")) << client->Output();
    ASSERT_TRUE(DrawnScreenshot("client_regions.png"));
    const Vantrel::Testing::XToolOutcome titleWindow =
        XTool::Run(_display, {"timeout", "60", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_EQ(titleWindow.status, 0) << titleWindow.output;
    const std::string titleWindowId = titleWindow.output.substr(0, titleWindow.output.find('\n'));
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"xdotool", "windowfocus", "--sync", titleWindowId},
          std::vector<std::string>{"xdotool", "mousemove", "640", "175", "click", "1"},
          std::vector<std::string>{"xdotool", "mousemove", "640", "620", "click", "1"}})
    {
        const Vantrel::Testing::XToolOutcome done = XTool::Run(_display, step);
        ASSERT_EQ(done.status, 0) << step.front() << " " << step[1] << ": " << done.output;
    }

    // The guest is signed in over the local services, the account synced, the content downloaded: the lobby,
    // which asks a first launch's player for a nickname, with no notice on the way.
    ASSERT_TRUE(Opened(*client, "LobbyUI")) << client->Output() << ReadWhole(_home / "client" / "stderr");
    ASSERT_TRUE(Opened(*client, "EnterNickNameUI")) << client->Output();
    EXPECT_EQ(client->Output().find("screen opened AnnouncementUI"), std::string::npos)
        << "a notice on the way: " << client->Output() << ReadWhole(_home / "client" / "stderr");

    // The player types a nickname into the field and presses OK, through the X server's pointer and keyboard
    // (the nickname screen's field and button in the middle of the 1280 x 720 window); the local services
    // keep it.
    const Vantrel::Testing::XToolOutcome window =
        XTool::Run(_display, {"timeout", "60", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_EQ(window.status, 0) << window.output;
    const std::string windowId = window.output.substr(0, window.output.find('\n'));
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"xdotool", "windowfocus", "--sync", windowId},
          std::vector<std::string>{"xdotool", "mousemove", "640", "330", "click", "1"},
          std::vector<std::string>{"xdotool", "type", "--delay", "50", "Racer"},
          std::vector<std::string>{"xdotool", "mousemove", "790", "490", "click", "1"}})
    {
        const Vantrel::Testing::XToolOutcome done = XTool::Run(_display, step);
        ASSERT_EQ(done.status, 0) << step.front() << " " << step[1] << ": " << done.output;
    }
    const auto named = std::chrono::steady_clock::now() + kScreenDeadline;
    while (ReadWhole(_home / "services" / "state.json").find("\"Racer\"") == std::string::npos &&
           std::chrono::steady_clock::now() < named)
    {
        ASSERT_FALSE(client->WaitForExit(1s).has_value()) << "the client ended\n" << client->Output();
    }
    EXPECT_NE(ReadWhole(_home / "services" / "state.json").find("\"Racer\""), std::string::npos)
        << "the nickname did not reach the local services\n"
        << ReadWhole(_home / "client" / "stderr");
    const std::optional<ImageCodec::Image> lobby = DrawnScreenshot("client_lobby.png");
    ASSERT_TRUE(lobby) << "the lobby draws nothing";

    CloseAndExpectCleanExit(*client);
    // The services made the guest's account on its first sync.
    EXPECT_NE(ReadWhole(_home / "services" / "state.json").find("userId"), std::string::npos);
}

TEST_F(TitleStartWindowTest, ABackendThatDoesNotAnswerShowsTheStartUpsNoticeAndItsOKEndsTheGameCleanly)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    const int nobody = UnusedPort();
    ASSERT_NE(nobody, 0);
    const auto client =
        StartClient({"--deployment", WriteDeployment(nobody, nobody, nobody, nobody).string()});
    ASSERT_TRUE(client->Started());
    // The start-up's server-status check fails and says so in its notice, drawn in the window; the title
    // does not go on.
    ASSERT_TRUE(Opened(*client, "AnnouncementUI"))
        << client->Output() << ReadWhole(_home / "client" / "stderr");
    EXPECT_NE(ReadWhole(_home / "client" / "stderr").find("Failed to load server status"), std::string::npos);
    EXPECT_EQ(client->Output().find("screen opened TitleUI"), std::string::npos) << client->Output();
    const std::optional<ImageCodec::Image> notice = DrawnScreenshot("client_no_backend.png");
    ASSERT_TRUE(notice) << "the notice is not drawn";
    // The notice's panel stands in the middle of the window: its centre is drawn over, its corners are not.
    const auto at = [&](int x, int y) { return ScreenPicture::At(*notice, x, y); };
    const auto same = [](const auto& a, const auto& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    ASSERT_GE(notice->width, 1280);
    ASSERT_GE(notice->height, 720);
    EXPECT_FALSE(same(at(640, 360), at(5, 5))) << "nothing drawn in the middle of the window";
    EXPECT_TRUE(same(at(5, 714), at(1274, 5))) << "the window's corners differ: the notice is off its centre";

    // Its OK button, at the bottom of the panel in the middle of the window, ends the game (a button that
    // turns pressable a moment after the notice opens ignores the clicks before).
    const Vantrel::Testing::XToolOutcome window =
        XTool::Run(_display, {"timeout", "60", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_EQ(window.status, 0) << window.output;
    const std::string windowId = window.output.substr(0, window.output.find('\n'));
    std::optional<int> status;
    const auto until = std::chrono::steady_clock::now() + kExitDeadline;
    while (!status && std::chrono::steady_clock::now() < until)
    {
        XTool::Run(_display, {"xdotool", "windowfocus", "--sync", windowId});
        XTool::Run(_display, {"xdotool", "mousemove", "640", "490", "click", "1"});
        status = client->WaitForExit(2s);
    }
    ASSERT_TRUE(status.has_value()) << "the notice's OK did not end the game\n" << client->Output();
    EXPECT_EQ(*status, 0) << client->Output() << ReadWhole(_home / "client" / "stderr");
    EXPECT_NE(client->Output().find("The game quit"), std::string::npos) << client->Output();
}

// A deployment file the client cannot take, and the part of its message that names the fault.
struct RefusedDeployment
{
    const char* name;
    const char* text; // null: the file is not there
    const char* reason;
};

class RefusedDeploymentWindowTest : public TitleStartWindowTest,
                                    public ::testing::WithParamInterface<RefusedDeployment>
{
};

TEST_P(RefusedDeploymentWindowTest, TheClientStopsWithAMessageNamingTheFile)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    const RefusedDeployment& c = GetParam();
    const fs::path file = _home / "bad-deployment.json";
    if (c.text != nullptr)
    {
        std::ofstream(file) << c.text;
    }
    const auto client = StartClient({"--deployment", file.string()});
    ASSERT_TRUE(client->Started());
    const std::optional<int> status = client->WaitForExit(kExitDeadline);
    ASSERT_TRUE(status.has_value()) << client->Output();
    EXPECT_EQ(*status, 1);
    const std::string err = ReadWhole(_home / "client" / "stderr");
    EXPECT_NE(err.find("The client cannot start: the deployment file " + file.string()), std::string::npos)
        << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(client->Output().find("screen opened"), std::string::npos) << client->Output();
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDeploymentWindowTest,
    ::testing::Values(
        RefusedDeployment{"Missing", nullptr, "is missing"},
        RefusedDeployment{"NotJson", "{\"FrontendAddr\": ", "is refused"},
        RefusedDeployment{
            "PlaintextToAnotherMachine",
            R"({"FrontendAddr":"http://192.0.2.7:8100","OrchestratorAddr":"http://127.0.0.1:8300",)"
            R"("ServerStatusUrl":"http://127.0.0.1:8200/s.json","StorageBase":"http://127.0.0.1:8200"})",
            "FrontendAddr"}),
    [](const ::testing::TestParamInfo<RefusedDeployment>& info) { return std::string(info.param.name); });

} // namespace
