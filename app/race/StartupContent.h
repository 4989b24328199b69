#pragma once

#include "session/assets/DownloadOutcome.h"

namespace Vantrel::Platform
{
class Engine;
}

namespace Vantrel::App
{

// The game's start-up content download (the session's AssetManager: texts, tables, the official level list
// and levels with their thumbnails, the shader textures), through the build's content catalog, run to its
// end before a race or a served match installs a level: the download rewrites the official level folder,
// and removes what it does not list there.
class StartupContent
{
public:
    // A download of the shipped content reads local files only; past this wall-clock time it counts as
    // failed.
    static constexpr double LimitSeconds = 120.0;

    // Steps the engine until the download has ended and gives its outcome.
    static Engine::DownloadOutcome Download(Platform::Engine& engine);
};

} // namespace Vantrel::App
