// Entry point of the client (vantrel) and of the dedicated match server (vantrel-server): the same code,
// built in the two flavours. The program brings up the engine and the persistent objects, checks and reads
// its command line (--help, --version; malformed values refused with exit status 2), logs what it was
// given and loads the prefab descriptions under <content>/prefabs (a broken one stops start-up with exit
// status 1 and the loader's message). The client in a window starts at its title and goes on from there as
// a player does (app/client); given --race or any race option, or without a display, it plays a
// single-player race against three bots or a dedicated server's match joined with -connect (app/race). The
// dedicated server serves the match its options name (app/server).

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineCheck.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConsoleText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkPrefabTable.h"

#include "app/client/ClientProgram.h"
#include "app/race/LocalAccount.h"
#include "app/race/RaceContent.h"
#include "app/race/RaceOptions.h"
#include "app/race/RaceProgram.h"
#include "app/server/DedicatedServerConfig.h"
#include "app/server/ServerProgram.h"
#include "app/startup/StartupPrefabs.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Vantrel::Core::CommandLineCheck;
using Vantrel::Core::CommandLineUtils;
using Vantrel::Core::DebugPrint;

// This file is compiled once per program: the client's race code is linked into the client only.
constexpr bool kHeadless = VANTREL_HEADLESS != 0;

const char* ProgramName()
{
    return CommandLineUtils::IsHeadlessMode() ? "vantrel-server" : "vantrel";
}

// The dedicated server's options, as given on its command line.
constexpr std::array kServerOptions = {
    "-session",
    "-stage",
    "-region",
    "-mapCreatorId",
    "-mapName",
    "-orchestrator-address",
    "-orchestrator-cert",
    "-server-type",
    "-enable-bots",
    "-difficulty-as-nickname",
    "-easy-bot-until-mmr",
    "-normal-bot-until-mmr",
    "-quit-wait-seconds",
    "-load-wait-seconds",
};

CommandLineCheck ProgramCommandLine()
{
    using Form = CommandLineCheck::ValueForm;
    std::vector<CommandLineCheck::Option> options = {
        {"-session", Form::Text, "the networked session's name"},
        {"-stage", Form::Text, "the deployment stage"},
        {"-region", Form::Text, "the session's region"},
        {"-mapCreatorId", Form::Text, "the creator of the level to play"},
        {"-mapName", Form::Text, "the name of the level to play"},
        {"-orchestrator-address", Form::Text, "the orchestrator service's address"},
        {"-orchestrator-cert", Form::Text, "the orchestrator service's certificate"},
        {"-server-type", Form::Text, "the kind of dedicated server"},
        {"-enable-bots", Form::TrueOrFalse, "true: empty seats are filled with bots"},
        {"-difficulty-as-nickname", Form::TrueOrFalse, "true: bots carry their difficulty as their name"},
        {"-easy-bot-until-mmr", Form::Number, "rating below which bots are easy"},
        {"-normal-bot-until-mmr", Form::Number, "rating below which bots are normal"},
        {"-quit-wait-seconds", Form::Seconds,
         "after the results, how long the server waits for its players to leave (default 120)"},
        {"-load-wait-seconds", Form::Seconds,
         "how long the server waits for its expected players to join and load (default 30); then the "
         "match starts with those that have"},
        {"-verbose", Form::TrueOrFalse, "true: the network transport logs in full"},
        {"-report-objects", Form::TrueOrFalse,
         "true: every level object's state is printed at each round's countdown"},
        {"-server-id", Form::Text, "this server's identity for the orchestrator"},
        {"-host-id", Form::Text, "the host's identity for the orchestrator"},
        {"-port", Form::Text, "the port the dedicated server listens on (default 27015)"},
        {"-listen-address", Form::Text, "the address the dedicated server listens on (default 0.0.0.0)"},
        {"-players", Form::Text, "the user ids of the players the dedicated server expects, comma-separated"},
        {"-session-directory", Form::Text,
         "the session directory's address as host:port, in place of the deployment's (a dedicated server "
         "registers its session there; a client without -connect finds its -session there)"},
    };
    if constexpr (!kHeadless)
    {
        options.push_back(
            {"--race", Form::Flag,
             "the single-player race (or a joined match) in place of the title; so does any race "
             "option, and every start without a display"});
        options.push_back({"--deployment", Form::NonEmptyText,
                           "from the title: the deployment file naming the backend, in place of the content "
                           "folder's deployment/deployment.json (shipped pointing at the local services on "
                           "127.0.0.1:8100)"});
        options.push_back({"-screenshot", Form::NonEmptyText,
                           "in a window: where the race's last frame is written as a PNG"});
        for (const Vantrel::App::RaceOptions::Described& race : Vantrel::App::RaceOptions::Options())
        {
            options.push_back({race.Name, race.TakesValue ? Form::NonEmptyText : Form::Flag, race.Help});
        }
    }
    return CommandLineCheck(
        ProgramName(),
        CommandLineUtils::IsHeadlessMode()
            ? "The dedicated match server: serves one match of an official level to the "
              "players it expects, then exits."
            : "The game's client: in a window it starts at the title, signs the player in "
              "and goes on to the lobby. With --race or any race option, or without a "
              "display: a single-player race against three bots, or a dedicated server's "
              "match joined with -connect (or by its -session name).",
        std::move(options), {"-P"});
}

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// The client starts at its title in a window unless its command line asks for the race: --race, any race
// option, a session to join or a race screenshot. Without a display it races as before (windowless).
bool StartsAtTitle(const std::vector<std::string>& arguments)
{
    if (kHeadless || !HasDisplay())
    {
        return false;
    }
    std::vector<std::string> raceOptions{"--race", "-session", "-screenshot"};
    for (const Vantrel::App::RaceOptions::Described& race : Vantrel::App::RaceOptions::Options())
    {
        raceOptions.push_back(race.Name);
    }
    return std::none_of(
        arguments.begin(), arguments.end(),
        [&raceOptions](const std::string& argument)
        { return std::find(raceOptions.begin(), raceOptions.end(), argument) != raceOptions.end(); });
}

// Option values are outside text: control characters are escaped before they reach a log or its files.
std::string Shown(const std::string& value)
{
    return Vantrel::Platform::ConsoleText::EscapeControls(value);
}

void LogCommandLine()
{
    for (const char* option : kServerOptions)
    {
        std::string value;
        if (CommandLineUtils::TryGetArg(value, {option}))
        {
            DebugPrint::Log("CommandLine", std::string(option) + " " + Shown(value));
        }
    }
    for (const auto& [name, value] : CommandLineUtils::GetArgumentList("-P"))
    {
        DebugPrint::Log("CommandLine", "session property " + Shown(name) + " = " + Shown(value));
    }
}

// Loads the shipped prefab descriptions before the first scene; false (with the loader's message) when one
// is broken.
bool LoadPrefabs(Vantrel::Platform::Content::ContentSystem& content)
{
    try
    {
        Vantrel::Engine::StartupPrefabs::Load(content, Vantrel::Engine::StartupPrefabs::Folder());
        // Sessions spawn and pool the networked ones by their addresses.
        Vantrel::Platform::Net::NetworkPrefabTable::Global().RegisterNetworkedPrefabs();
        return true;
    }
    catch (const std::exception& error)
    {
        DebugPrint::LogError("Prefabs", error.what());
        Vantrel::Platform::Debug::LogError(std::string("Start-up stopped: ") + error.what());
        return false;
    }
}

int Run(const Vantrel::App::RaceOptions& race, const Vantrel::App::DedicatedServerConfig& server, bool title)
{
    Vantrel::Platform::Engine engine;
    Vantrel::Platform::Application::SetTargetFrameRate(60);
    // Every frame of the program is a 60th of a second, as long as a network tick: with the physics step of
    // the same length the physics steps once in every frame, so once in every tick at the same point of it.
    // A shorter or longer step would fall into the ticks with a pattern that depends on the frames run
    // before the session started, which the loading's wall-clock time decides.
    Vantrel::Platform::Time::SetFixedDeltaTime(1.0f / 60.0f);

    // Each process keeps its own history, also when a server and its clients share a data folder.
    if constexpr (kHeadless)
    {
        DebugPrint::SetProcessName("server-" + std::to_string(server.Port));
    }
    else
    {
        std::string sessionName;
        const bool joins =
            race.Connect || (CommandLineUtils::TryGetArg(sessionName, {"-session"}) && !sessionName.empty());
        DebugPrint::SetProcessName(joins ? "client-" +
                                               race.Uid.value_or(Vantrel::App::LocalAccount::LocalUserId)
                                         : std::string("client"));
    }
    DebugPrint::Instance().Init(false);
    DebugPrint::Log(std::string(CommandLineUtils::IsHeadlessMode() ? "Dedicated server" : "Client") +
                    " starting, version " + Vantrel::Platform::Application::Version());
    LogCommandLine();
    if constexpr (kHeadless)
    {
        DebugPrint::Log("DedicatedServer", Shown(server.ToString()));
        std::string players;
        for (const std::string& uid : server.ExpectedPlayers)
        {
            players += (players.empty() ? "" : ", ") + Shown(uid);
        }
        DebugPrint::Log("DedicatedServer", "port " + std::to_string(server.Port) + ", expected players: " +
                                               (players.empty() ? std::string("none") : players) +
                                               ", listening on " + Shown(server.ListenAddress));
    }
    int exitCode = 0;
    {
        // The built-in catalog is the build's: the start-up download finds the shipped content through it.
        Vantrel::Platform::Content::ContentSystem content(Vantrel::App::RaceContent::ContentSettings());
        if (!LoadPrefabs(content))
        {
            exitCode = 1;
        }
        else if constexpr (!kHeadless)
        {
            std::string deployment;
            CommandLineUtils::TryGetArg(deployment, {"--deployment"});
            exitCode =
                title ? Vantrel::App::ClientProgram(engine, content, deployment, std::cout, std::cerr).Run()
                      : Vantrel::App::RaceProgram(engine, content, race, std::cout, std::cerr).Run();
        }
        else
        {
            exitCode = Vantrel::App::ServerProgram(engine, content, server, std::cout, std::cerr).Run();
        }
    }

    // The last frame runs before the last line: the session is still connected in it, and what it hears
    // (a result that came a frame late) belongs before "Shutting down". Quitting writes every record still
    // waiting for the logger's history files.
    engine.Step(1.0f / 60.0f);
    DebugPrint::Log("Shutting down");
    Vantrel::Platform::Application::Quit(exitCode);
    return Vantrel::Platform::Application::ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    // A write past the file-size limit fails with its error, which the writer reports, rather than killing
    // the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLineUtils::SetArgs(argc, argv);
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // One rule for every option of the program, the client's race options included.
    const CommandLineCheck::Verdict verdict = ProgramCommandLine().Check(arguments);
    switch (verdict.What)
    {
    case CommandLineCheck::Verdict::Action::ShowHelp:
        std::cout << ProgramCommandLine().Usage();
        return 0;
    case CommandLineCheck::Verdict::Action::ShowVersion:
        std::cout << ProgramName() << " " << Vantrel::Platform::Application::Version() << "\n";
        return 0;
    case CommandLineCheck::Verdict::Action::Refuse:
        std::cerr << verdict.Error << "\n";
        return 2;
    case CommandLineCheck::Verdict::Action::Run:
        break;
    }
    for (const std::string& warning : verdict.Warnings)
    {
        std::cerr << warning << "\n";
    }
    Vantrel::App::RaceOptions race;
    if constexpr (!kHeadless)
    {
        race = Vantrel::App::RaceOptions::Parse(arguments);
        if (!race.Error.empty())
        {
            std::cerr << ProgramName() << ": " << race.Error << "\n";
            return 2;
        }
    }
    // Read once for the process; the client finds the defaults.
    Vantrel::App::DedicatedServerConfig server;
    try
    {
        server = Vantrel::App::DedicatedServerConfig::Resolve();
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << ProgramName() << ": " << Vantrel::Platform::ConsoleText::EscapeControls(error.what())
                  << "\n";
        return 2;
    }
    Vantrel::Engine::IDedicatedServerConfig::SetInstance(&server);
    try
    {
        return Run(race, server, StartsAtTitle(arguments));
    }
    catch (const std::exception& error)
    {
        Vantrel::Platform::Debug::LogError(std::string("Fatal: ") + error.what());
        return 1;
    }
}
