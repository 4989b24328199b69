#pragma once

#include "platform/engine/NetworkReachability.h"

#include <functional>
#include <optional>
#include <string>

namespace Vantrel::Platform
{

// The engine's application settings and quit state, read through Application.
class ApplicationState
{
public:
    ApplicationState();

    int targetFrameRate = -1;
    std::string persistentDataPath;
    std::string contentPath;
    std::string version;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int exitCode = 0;
    // Stand-ins for the machine (tests): a fixed reachability and an opener of web addresses.
    std::optional<NetworkReachability> reachabilityOverride;
    std::function<bool(const std::string& url)> urlOpener;

    // $XDG_DATA_HOME/vantrel, else $HOME/.local/share/vantrel, else ./vantrel-data.
    static std::string DefaultPersistentDataPath();
    // $VANTREL_CONTENT_DIR, else "content".
    static std::string DefaultContentPath();
};

} // namespace Vantrel::Platform
