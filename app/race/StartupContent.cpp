/*
 * Turns the asset manager's event-driven download into a blocking call: it subscribes to both end
 * events, steps the engine until one of them fires or the time runs out, and returns the outcome.
 */
#include "app/race/StartupContent.h"

#include "platform/engine/Engine.h"
#include "session/assets/AssetManager.h"

#include <chrono>
#include <optional>
#include <thread>

namespace Vantrel::App
{

Engine::DownloadOutcome StartupContent::Download(Platform::Engine& engine)
{
    // The manager starts the download as it starts, outside the title scene.
    Engine::AssetManager& manager = Engine::AssetManager::Instance();
    std::optional<Engine::DownloadOutcome> outcome;
    const auto finished = manager.onDownloadFinished.Subscribe(
        [&outcome] {
            outcome = Engine::DownloadOutcome{true, {}};
        });
    const auto failed = manager.onDownloadFailed.Subscribe([&outcome](const Engine::DownloadOutcome& failure)
                                                           { outcome = failure; });
    const auto begin = std::chrono::steady_clock::now();
    while (!outcome && std::chrono::steady_clock::now() - begin < std::chrono::duration<double>(LimitSeconds))
    {
        // Each step advances the engine by a fixed 1/60 second, while the limit is measured on the
        // steady clock, so game time and the limit run independently.
        engine.Step(1.0f / 60.0f);
        // The files are read on the content system's workers.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both handlers capture the local outcome by reference, so they must be gone before this
    // returns, after a timeout too.
    manager.onDownloadFinished.Unsubscribe(finished);
    manager.onDownloadFailed.Unsubscribe(failed);
    if (!outcome)
    {
        return Engine::DownloadOutcome{
            false, {"it did not end within " + std::to_string(static_cast<int>(LimitSeconds)) + " seconds"}};
    }
    return *outcome;
}

} // namespace Vantrel::App
