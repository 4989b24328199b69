#pragma once

#include "platform/engine/NetworkReachability.h"

#include <functional>
#include <optional>
#include <string>

namespace Vantrel::Platform
{

// Application settings and state of the current engine.
class Application
{
public:
    Application() = delete;

    // -1: the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    // Where saved data lives (player preferences, level files). Defaults to $XDG_DATA_HOME/vantrel or
    // ~/.local/share/vantrel; tests point it at a temporary folder. Changing it saves unsaved preferences to
    // the old place and reads them from the new one on next use.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The game's content folder ($VANTREL_CONTENT_DIR, else "content").
    static std::string ContentPath();
    static void SetContentPath(std::string path);

    static std::string Version();
    static void SetVersion(std::string version);
    // "Linux" (the engine library is the same in the client and the headless build).
    static std::string Platform();
    static bool IsDevelopmentBuild();

    static bool IsFocused();
    // Called by the platform layer: on a change, OnApplicationFocus runs on every active, enabled behaviour.
    static void SetFocused(bool focused);

    // Whether the application is paused (its window minimised); false when it starts.
    static bool IsPaused();
    // Called by the platform layer (the window, on minimise and restore): on a change, OnApplicationPause
    // runs on every active, enabled behaviour; setting the state it already has does nothing.
    static void SetPaused(bool paused);

    // How the machine can reach the internet now (its network interfaces), unless a stand-in is set.
    static NetworkReachability InternetReachability();
    // A fixed answer of InternetReachability for the current engine (none: ask the machine again).
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability);

    // Opens a web address in the desktop's browser ("xdg-open", started without a shell; only http and
    // https addresses). False when the address is refused or nothing could be started.
    static bool OpenURL(const std::string& url);
    // Replaces how the current engine opens the addresses it accepts (tests record them); an empty one
    // restores xdg-open.
    static void SetUrlOpener(std::function<bool(const std::string& url)> opener);

    // This process's id, and whether a process of an id runs on this machine.
    static long ProcessId();
    static bool IsProcessAlive(long processId);

    // True while an engine runs.
    static bool IsPlaying();
    // Requests the main loop to stop with the exit code; the first call also runs OnApplicationQuit on every
    // awake behaviour (later calls change nothing).
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
};

} // namespace Vantrel::Platform
