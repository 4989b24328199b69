#pragma once

#include <string_view>

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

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
};

} // namespace Vantrel::Engine
