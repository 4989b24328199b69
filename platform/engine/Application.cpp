#include "platform/engine/Application.h"

#include "platform/engine/ApplicationState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/NetworkInterfaces.h"
#include "platform/engine/PlayerPrefsStore.h"
#include "platform/engine/SystemUrlOpener.h"
#include "platform/engine/World.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace Vantrel::Platform
{

namespace
{
ApplicationState& State()
{
    return Engine::Require().App();
}
const ApplicationState* StateOrNull()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->App() : nullptr;
}
} // namespace

int Application::TargetFrameRate()
{
    return StateOrNull() ? StateOrNull()->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int frameRate)
{
    State().targetFrameRate = frameRate;
}

long Application::ProcessId()
{
    return static_cast<long>(::getpid());
}

bool Application::IsProcessAlive(long processId)
{
    // kill() reads 0 and negative ids as process groups or as all processes, so they must not
    // reach it.
    if (processId <= 0)
    {
        return false;
    }
    // Signal 0 only asks: a process that exists but is not ours answers "not permitted".
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

std::string Application::PersistentDataPath()
{
    // Without an engine the path is worked out from the environment again on each call.
    return StateOrNull() ? StateOrNull()->persistentDataPath : ApplicationState::DefaultPersistentDataPath();
}

void Application::SetPersistentDataPath(std::string path)
{
    Engine& engine = Engine::Require();
    if (engine.App().persistentDataPath == path)
    {
        return;
    }
    // The order matters: Flush() has to run while the old path is still set, or unsaved
    // preferences would miss their old place, and Reset() follows the change so that the next use
    // reads from the new one.
    engine.Prefs().Flush();
    engine.App().persistentDataPath = std::move(path);
    engine.Prefs().Reset();
}

std::string Application::ContentPath()
{
    return StateOrNull() ? StateOrNull()->contentPath : ApplicationState::DefaultContentPath();
}
void Application::SetContentPath(std::string path)
{
    State().contentPath = std::move(path);
}

std::string Application::Version()
{
    // Without an engine a temporary state is built just to read its default version.
    return StateOrNull() ? StateOrNull()->version : ApplicationState().version;
}
void Application::SetVersion(std::string version)
{
    State().version = std::move(version);
}

std::string Application::Platform()
{
    return "Linux";
}

NetworkReachability Application::InternetReachability()
{
    const ApplicationState* state = StateOrNull();
    if (state != nullptr && state->reachabilityOverride)
    {
        return *state->reachabilityOverride;
    }
    return NetworkInterfaces::Reachability();
}

void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability)
{
    State().reachabilityOverride = reachability;
}

bool Application::OpenURL(const std::string& url)
{
    if (!SystemUrlOpener::IsOpenableUrl(url))
    {
        Debug::LogWarning("Not opening an address that is not an http or https web address");
        return false;
    }
    const ApplicationState* state = StateOrNull();
    if (state != nullptr && state->urlOpener)
    {
        return state->urlOpener(url);
    }
    return SystemUrlOpener::Open(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string& url)> opener)
{
    State().urlOpener = std::move(opener);
}

bool Application::IsDevelopmentBuild()
{
#if defined(VANTREL_DEVELOPMENT_BUILD) && VANTREL_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

bool Application::IsFocused()
{
    // False without an engine, although a new state starts out focused.
    return StateOrNull() ? StateOrNull()->focused : false;
}

void Application::SetFocused(bool focused)
{
    Engine& engine = Engine::Require();
    if (engine.App().focused == focused)
    {
        return;
    }
    // Stored before the broadcast, so a behaviour that asks IsFocused() in its handler sees the
    // new value, and a nested call with the same value stops at the check above.
    engine.App().focused = focused;
    engine.GetWorld().BroadcastApplicationFocus(focused);
}

bool Application::IsPaused()
{
    return StateOrNull() ? StateOrNull()->paused : false;
}

void Application::SetPaused(bool paused)
{
    Engine& engine = Engine::Require();
    if (engine.App().paused == paused)
    {
        return;
    }
    // Stored first for the same reason as the focus.
    engine.App().paused = paused;
    engine.GetWorld().BroadcastApplicationPause(paused);
}

bool Application::IsPlaying()
{
    return Engine::Current() != nullptr;
}

void Application::Quit(int exitCode)
{
    Engine& engine = Engine::Require();
    // Quit(2) followed by Quit(0) leaves the exit code at 2. As the flag is set before the
    // broadcast, a Quit() from within a quit handler ends here instead of broadcasting again.
    if (engine.App().quitRequested)
    {
        return;
    }
    engine.App().quitRequested = true;
    engine.App().exitCode = exitCode;
    engine.GetWorld().BroadcastApplicationQuit();
}

bool Application::IsQuitRequested()
{
    return StateOrNull() ? StateOrNull()->quitRequested : false;
}

int Application::ExitCode()
{
    return StateOrNull() ? StateOrNull()->exitCode : 0;
}

} // namespace Vantrel::Platform
