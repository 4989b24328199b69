/*
 * Fills a new state with start values taken from the environment and the build.
 */
#include "platform/engine/ApplicationState.h"

#include <cstdlib>

#ifndef VANTREL_VERSION
// Used only when the build defines no version.
#define VANTREL_VERSION "0.0.0"
#endif

namespace Vantrel::Platform
{

ApplicationState::ApplicationState()
    : persistentDataPath(DefaultPersistentDataPath()), contentPath(DefaultContentPath()),
      version(VANTREL_VERSION)
{
}

std::string ApplicationState::DefaultPersistentDataPath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: "data" or an empty value falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/')
    {
        return std::string(xdg) + "/vantrel";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
    {
        return std::string(home) + "/.local/share/vantrel";
    }
    // Relative, so the folder depends on the working directory.
    return "vantrel-data";
}

std::string ApplicationState::DefaultContentPath()
{
    const char* dir = std::getenv("VANTREL_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (dir != nullptr && dir[0] != '\0')
    {
        return dir;
    }
    return "content";
}

} // namespace Vantrel::Platform
