/*
 * Prepares the content, starts or joins one match and drives the engine frame by frame until the
 * match has a result, is given up, fails or is left. Run does the preparation and picks the path:
 * a single-player race goes straight to Play, a joined match goes through Join first. Play starts
 * the session as a task, and its loop steps the engine, feeds the game time to the RaceMonitor and
 * polls both for the end. Without a window it also puts a WindowlessPilot on the local runner. The
 * returned number is the exit status.
 */
#include "app/race/RaceProgram.h"

#include "app/race/LevelObjectReport.h"
#include "app/race/LocalAccount.h"
#include "app/race/LocalRecordBook.h"
#include "app/race/LocalSignIn.h"
#include "app/race/RaceContent.h"
#include "app/race/RaceMonitor.h"
#include "app/race/RaceSession.h"
#include "app/race/RaceWindow.h"
#include "app/race/StartupContent.h"
#include "app/race/WindowlessPilot.h"
#include "app/server/DeploymentSessions.h"
#include "data/tables/EnumTraits.h"
#include "framework/tools/CommandLineUtils.h"
#include "level/LocalMapServices.h"
#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "modes/GameModeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/SessionLauncher.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <thread>

namespace Vantrel::App
{

namespace
{

// Each step advances the game by the same 1/60 second however long the frame really took; only the
// sleep in Play ties the game time to the clock.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr double ResultSeconds = 10.0;

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display, just like one that is not set.
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// Gives null while no valid local agent exists; Play asks again each windowless frame, so the
// runner may appear at any time.
Engine::IAgent* LocalAgent()
{
    for (Engine::IAgent* agent : Engine::AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsValid() && agent->IsLocal())
        {
            return agent;
        }
    }
    return nullptr;
}

// A missing launcher, a missing runner and a runner that has stopped all count as not connected.
bool IsConnected()
{
    const Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
    const Platform::Net::NetworkRunner* runner = session != nullptr ? session->Runner() : nullptr;
    return runner != nullptr && runner->IsRunning();
}

} // namespace

RaceProgram::RaceProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content,
                         RaceOptions options, std::ostream& out, std::ostream& err)
    : _engine(engine), _content(content), _options(std::move(options)), _out(out), _err(err)
{
}

int RaceProgram::Run()
{
    // Declared outside the try because the mode read from the level is still needed for the
    // message and for Play.
    std::shared_ptr<Engine::UserLevelEditor::UserLevelData> level;
    try
    {
        RaceContent::LoadData();
        RaceContent::LoadThemes(_content);
        RaceContent::LoadRenderPipeline(_engine);
        // The start-up download rewrites the official level folder: it ends before a level is installed.
        if (const Engine::DownloadOutcome download = StartupContent::Download(_engine); !download.Succeeded)
        {
            throw std::runtime_error("the content download failed: " + download.Reason());
        }
        // The returned names serve twice below: as the list a plain --level name has to be in, and
        // for the installation of a level file.
        const std::vector<std::string> official = RaceContent::InstallOfficialLevels();
        if (JoinsAMatch())
        {
            // A server given by its session name is looked up where the deployment says.
            if (std::string error;
                !_options.Connect &&
                !DeploymentSessions::Apply(DeploymentSessions::FileIn(RaceContent::BuiltFolder()), error))
            {
                throw std::runtime_error(error);
            }
            // The server names the level: every official level is at hand.
            return Join();
        }
        if (_options.LevelFile)
        {
            RaceContent::InstallLevelFile(*_options.LevelFile, _options.Level, official);
        }
        else if (std::find(official.begin(), official.end(), _options.Level) == official.end())
        {
            throw std::runtime_error("there is no official level '" + _options.Level + "'");
        }
        // Read back by name, so an official level and an installed file take the same path from
        // here on.
        level = RaceContent::ReadInstalled(_options.Level);
    }
    catch (const std::exception& error)
    {
        // A failed preparation ends as Refused (1), which tells the caller that no race took
        // place, unlike Unfinished (3).
        _err << "The race cannot start: " << error.what() << "\n";
        return Refused;
    }
    // The drawn number is unsigned and may turn negative in the cast: 4294967295 becomes -1. The
    // --seed option accepts negative numbers, so each printed seed can be given again.
    const std::int32_t seed = _options.Seed.value_or(static_cast<std::int32_t>(std::random_device()()));
    _out << "Race on " << _options.Level << " (" << Engine::Data::EnumName(level->ModeType) << "), seed "
         << seed << ", against three bots\n"
         << std::flush;
    return Play(_options.Level, seed, level->ModeType);
}

bool RaceProgram::JoinsAMatch() const
{
    std::string sessionName;
    // An empty session name does not count as one. Run, Play and ServerText rely on the same rule,
    // with -connect taking precedence over -session in the messages.
    return _options.Connect ||
           (Core::CommandLineUtils::TryGetArg(sessionName, {"-session"}) && !sessionName.empty());
}

// Meant for a joined match only: without -connect it takes the session name as it finds it, even
// an empty one.
std::string RaceProgram::ServerText() const
{
    if (_options.Connect)
    {
        return "the server at " + _options.Connect->ToString();
    }
    std::string sessionName;
    Core::CommandLineUtils::TryGetArg(sessionName, {"-session"});
    return "the server of the session '" + sessionName + "'";
}

int RaceProgram::Join()
{
    const std::int32_t seed = _options.Seed.value_or(static_cast<std::int32_t>(std::random_device()()));
    const std::string uid = _options.Uid.value_or(LocalAccount::LocalUserId);
    // A local of Join, so it lives through the whole Play call below and goes only when the match
    // is over.
    LocalSignIn signIn(uid);
    std::string sessionName;
    Core::CommandLineUtils::TryGetArg(sessionName, {"-session"});
    _out << "Joining the match "
         << (_options.Connect ? "at " + _options.Connect->ToString() : "of the session '" + sessionName + "'")
         << " as " << uid << "\n"
         << std::flush;
    // The level stays empty because Play does not use it when joining; the mode is only the
    // monitor's starting value until the match has its own.
    return Play({}, seed, Engine::Data::ModeType::Main);
}

int RaceProgram::Play(const std::string& level, std::int32_t seed, Engine::Data::ModeType mode)
{
    // Set before the session and its objects are created, so that what they draw from this
    // generator follows from the seed.
    Platform::Random::Of(_engine).InitState(seed);
    // In a joined match the player races under the user id the server expects.
    const bool joined = JoinsAMatch();
    // The account, the record book and the session are destroyed in reverse order when Play
    // returns, so the first two outlast the session.
    LocalAccount account(joined ? _options.Uid.value_or(LocalAccount::LocalUserId) : std::string("Player"));
    // A single-player time attack posts its record to the frontend: kept locally until its client comes.
    LocalRecordBook records;
    RaceContent::UseLocalMapServices();
    RaceSession session;
    RaceMonitor monitor(_out, mode);
    std::optional<LevelObjectReport> objects;
    if (_options.ReportObjects)
    {
        objects.emplace(_out);
    }
    std::string sessionName;
    Core::CommandLineUtils::TryGetArg(sessionName, {"-session"});
    // The task is not awaited here: the loop below steps the engine while it runs and polls it for
    // failure. It is declared after the session, so it is destroyed before the session whose
    // launcher it uses.
    Platform::Task<void> start =
        joined ? session.Join(_options.Connect, sessionName, _options.Uid.value_or(LocalAccount::LocalUserId))
               : session.Start(level, mode, seed);
    Platform::InputSystem& input = Platform::InputSystem::Of(_engine);
    Platform::Ref<WindowlessPilot> pilot;
    std::unique_ptr<RaceWindow> window;
    if (!_options.Windowless && HasDisplay())
    {
        std::string error;
        // A window that cannot be opened is no reason to stop: window stays null, and the loop
        // takes the windowless path.
        window = RaceWindow::Open(_engine, _out, error);
        if (!window)
        {
            _err << "No window (" << error << "): the race runs windowless\n";
        }
    }
    // Taken after the window is open, so the time spent opening it does not count as lag in the
    // pacing below.
    const auto begin = std::chrono::steady_clock::now();
    float gameTime = 0.0f;
    bool left = false;
    while (!monitor.IsOver() && !monitor.IsTimedOut())
    {
        if (window)
        {
            window->PollEvents();
            if (window->LeaveRequested())
            {
                _out << "The race was left\n" << std::flush;
                left = true;
                break;
            }
        }
        if (start.IsFaulted())
        {
            try
            {
                // Called for the exception that it throws from the failed start, whose text is the
                // reason to print.
                start.GetResult();
            }
            catch (const std::exception& error)
            {
                _err << "The race did not start: " << error.what() << "\n";
            }
            return Unfinished;
        }
        if (Platform::Application::IsQuitRequested())
        {
            _err << "The race was left before its result\n";
            return Unfinished;
        }
        // Checked only once the start has completed: before that there may be no runner yet, and a
        // failed connection is reported through the faulted task.
        if (joined && start.IsCompleted() && !IsConnected())
        {
            _err << "The connection to " << ServerText() << " was lost before the race's result\n";
            return Unfinished;
        }
        // A player, and a joined match, race in real time; the windowless single-player race runs as fast
        // as it can once loaded.
        if (window || !monitor.IsRacing() || joined)
        {
            // The due time is counted from begin and not from the last frame, so errors do not add
            // up: after 90 steps it is begin plus 1.5 seconds. A late frame finds its time already
            // past and does not sleep.
            const auto due = begin + std::chrono::duration<double>(gameTime);
            std::this_thread::sleep_until(due);
        }
        _engine.Step(FrameSeconds);
        gameTime += FrameSeconds;
        // Comes after the step, so the loop condition sees a result or a time limit reached in
        // this very frame.
        monitor.Update(gameTime);
        if (window)
        {
            window->Show();
        }
        else if (Engine::IAgent* local = LocalAgent();
                 local != nullptr && local->NetObject() != nullptr &&
                 (pilot.Get() == nullptr || &pilot.Get()->gameObject() != &local->AgentGameObject()))
        {
            // The local runner, and each runner it gets after a respawn, is driven from its first frame.
            if (WindowlessPilot* previous = pilot.Get())
            {
                // Its keys are let go now: its destruction comes at the end of the frame, after the new pilot
                // has pressed them again.
                previous->Stop();
                Platform::Object::Destroy(previous);
            }
            auto& driver = local->AgentGameObject().AddComponent<WindowlessPilot>();
            driver.Drive(input, *local->NetObject(), seed);
            // Remembered so that the next frame finds the pilot on the current runner's game
            // object and adds no second one.
            pilot = Platform::Ref<WindowlessPilot>(&driver);
        }
    }
    if (window && monitor.IsOver())
    {
        // The result stays on screen until the player leaves, at most ResultSeconds.
        const auto shown = std::chrono::steady_clock::now();
        // The wait is measured by the real clock. The engine goes on stepping, but the monitor is
        // no longer updated, so its result stays as it was.
        window->Show();
        while (!window->LeaveRequested() &&
               std::chrono::steady_clock::now() - shown < std::chrono::duration<double>(ResultSeconds))
        {
            window->PollEvents();
            _engine.Step(FrameSeconds);
            window->Show();
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        }
    }
    std::string screenshot;
    // Also reached when the race was left or timed out, as long as there is a window. A failed
    // write is reported but does not change the exit status.
    if (window && Core::CommandLineUtils::TryGetArg(screenshot, {"-screenshot"}))
    {
        std::string error;
        if (!window->SaveScreenshot(screenshot, error))
        {
            _err << "The screenshot was not written: " << error << "\n";
        }
    }
    // Leaving the race is the player's choice, not a failure.
    return monitor.IsOver() || left ? 0 : Unfinished;
}

} // namespace Vantrel::App
