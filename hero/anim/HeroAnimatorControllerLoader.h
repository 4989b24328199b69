#pragma once

#include "platform/anim/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Vantrel::Engine
{

// Reads the runners' animator controllers (the JSON form of AnimatorController, with the hero behaviours of
// HeroAnimBehaviourResolver) from the content folder.
class HeroAnimatorControllerLoader
{
public:
    // Below the content root.
    static constexpr const char* kRunnerController = "animators/Runner.json";
    static constexpr const char* kLobbyRunnerController = "animators/LobbyRunner.json";

    HeroAnimatorControllerLoader() = delete;

    // The controller of the file; std::runtime_error naming the file when it cannot be read or does not
    // describe a valid controller.
    static std::shared_ptr<const Platform::AnimatorController> Load(const std::filesystem::path& file);
    // The controller of a JSON text; std::runtime_error naming `source` when it is not valid.
    static std::shared_ptr<const Platform::AnimatorController> Parse(std::string_view json,
                                                                     std::string_view source);
};

} // namespace Vantrel::Engine
