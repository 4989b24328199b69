#pragma once

#include "match/core/tutorial/TutorialStep.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Tutorial
{

// The names of the tutorial steps and the backend task that marks each one done.
class TutorialStepExtension
{
public:
    TutorialStepExtension() = delete;

    // Every step, in ascending value.
    static const std::array<TutorialStep, 10>& AllSteps();
    // The enum member's name ("PowerUps"); "Unknown" for a value outside the enum.
    static std::string_view Name(TutorialStep step);
    // The step a member's name names.
    static std::optional<TutorialStep> Parse(std::string_view name);
    // "tu_" followed by the member's name in lower case ("tu_powerups").
    static std::string GetTutorialTaskId(TutorialStep step);
    // The text lower-cased (ASCII only: the names are ASCII).
    static std::string Lower(std::string_view text);
};

} // namespace Vantrel::Engine::Tutorial
