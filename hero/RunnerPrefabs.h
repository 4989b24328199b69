#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Vantrel::Platform
{
class AnimatorController;
class ComponentClassRegistry;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The runners' data prefabs, described under <content>/prefabs/Runner/: a base runner ("Runner/Runner") and
// one runner per skin at the skin's asset path, which nests the base and overrides its look.
class RunnerPrefabs
{
public:
    static constexpr std::string_view BaseAddress = "Runner/Runner";

    RunnerPrefabs() = delete;

    // The runner's component classes, by the names the descriptions use (the networked animator included).
    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);

    // The runners' animator controller: a runner whose animator has none when it wakes takes this one.
    // Descriptions cannot name a controller, so the content loading sets it once (null: none).
    static void SetRunnerController(std::shared_ptr<const Platform::AnimatorController> controller);
    static std::shared_ptr<const Platform::AnimatorController> RunnerController();
    // The lobby models' animator controller (the lobby and result stages' runners, LobbyRunnerModel): a
    // lobby model whose animator has none when it wakes takes this one (null: none).
    static void SetLobbyController(std::shared_ptr<const Platform::AnimatorController> controller);
    static std::shared_ptr<const Platform::AnimatorController> LobbyController();
    // Reads the runners' controller below the content root and sets it, and the lobby models' beside it
    // when the content root holds one; std::runtime_error when either cannot be read.
    static void LoadRunnerController(const std::filesystem::path& contentRoot);
};

} // namespace Vantrel::Engine
