// Entry point of the client (vantrel) and of the dedicated match server (vantrel-server): the same code,
// built in the two flavours. Until a race runs, the program brings up the engine and the persistent objects,
// reads its command line, logs what it was given and exits. The client also opens its window, draws the
// renderer's test screen and writes it as a PNG ("-screenshot <path>", by default under the persistent data
// path), to show that its window and renderer work.

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/RenderDemo.h"

#include <array>
#include <exception>
#include <filesystem>
#include <string>

namespace
{

using Vantrel::Core::CommandLineUtils;
using Vantrel::Core::DebugPrint;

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
};

void LogCommandLine()
{
    for (const char* option : kServerOptions)
    {
        std::string value;
        if (CommandLineUtils::TryGetArg(value, {option}))
        {
            DebugPrint::Log("CommandLine", std::string(option) + " " + value);
        }
    }
    for (const auto& [name, value] : CommandLineUtils::GetArgumentList("-P"))
    {
        DebugPrint::Log("CommandLine", "session property " + name + " = " + value);
    }
}

// The client's window check: the test screen drawn for a few frames and written as a PNG.
bool ShowTestScreen()
{
    std::string screenshot;
    if (!CommandLineUtils::TryGetArg(screenshot, {"-screenshot"}))
    {
        screenshot = (std::filesystem::path(Vantrel::Platform::Application::PersistentDataPath()) /
                      "screenshots" / "test_screen.png")
                         .string();
    }
    Vantrel::Platform::RenderDemo::Options options;
    options.frames = 30;
    options.screenshot = screenshot;
    const auto result = Vantrel::Platform::RenderDemo::Run(options);
    if (!result.ok)
    {
        DebugPrint::LogError("Render", "The window could not be shown: " + result.error);
        Vantrel::Platform::Debug::LogError("The window could not be shown: " + result.error);
        return false;
    }
    DebugPrint::Log("Render",
                    "Test screen drawn with " + result.gl + ", written to " + result.screenshot.string());
    Vantrel::Platform::Debug::Log("Test screen written to " + result.screenshot.string());
    return true;
}

int Run()
{
    Vantrel::Platform::Engine engine;
    Vantrel::Platform::Application::SetTargetFrameRate(60);

    DebugPrint::Instance().Init(false);
    DebugPrint::Log(std::string(CommandLineUtils::IsHeadlessMode() ? "Dedicated server" : "Client") +
                    " starting, version " + Vantrel::Platform::Application::Version());
    LogCommandLine();
    int exitCode = 0;
    if constexpr (!CommandLineUtils::IsHeadlessMode())
    {
        exitCode = ShowTestScreen() ? 0 : 1;
    }

    // Quitting writes every record still waiting for the logger's history files.
    DebugPrint::Log("Shutting down");
    engine.Step(1.0f / 60.0f);
    Vantrel::Platform::Application::Quit(exitCode);
    return Vantrel::Platform::Application::ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    CommandLineUtils::SetArgs(argc, argv);
    try
    {
        return Run();
    }
    catch (const std::exception& error)
    {
        Vantrel::Platform::Debug::LogError(std::string("Fatal: ") + error.what());
        return 1;
    }
}
