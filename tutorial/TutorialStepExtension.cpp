/*
 * Turns tutorial steps into names and task ids, and names back into steps, all through one name
 * table.
 */
#include "tutorial/TutorialStepExtension.h"

#include <cctype>

namespace Vantrel::Engine::Tutorial
{

namespace
{
// A name's index is its step's numeric value, so the order must follow the TutorialStep values;
// Name and Parse both rely on it.
constexpr std::array<std::string_view, 10> kStepNames{
    "None",     "InGameControl", "Attendance",     "Matchmaking",          "IncreaseAccountLevel",
    "PowerUps", "RunnerUpgrade", "PowerUpUpgrade", "IncreaseMasteryLevel", "CreateMap",
};
} // namespace

const std::array<TutorialStep, 10>& TutorialStepExtension::AllSteps()
{
    static const std::array<TutorialStep, 10> steps{
        TutorialStep::None,          TutorialStep::InGameControl,        TutorialStep::Attendance,
        TutorialStep::Matchmaking,   TutorialStep::IncreaseAccountLevel, TutorialStep::PowerUps,
        TutorialStep::RunnerUpgrade, TutorialStep::PowerUpUpgrade,       TutorialStep::IncreaseMasteryLevel,
        TutorialStep::CreateMap,
    };
    return steps;
}

std::string_view TutorialStepExtension::Name(TutorialStep step)
{
    // A negative value wraps to a huge index and so also gives "Unknown".
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(step));
    return index < kStepNames.size() ? kStepNames[index] : std::string_view("Unknown");
}

std::optional<TutorialStep> TutorialStepExtension::Parse(std::string_view name)
{
    for (std::size_t index = 0; index < kStepNames.size(); ++index)
    {
        // The match is exact: "powerups" finds nothing.
        if (kStepNames[index] == name)
        {
            return static_cast<TutorialStep>(static_cast<std::int32_t>(index));
        }
    }
    return std::nullopt;
}

std::string TutorialStepExtension::GetTutorialTaskId(TutorialStep step)
{
    // PowerUps gives "tu_powerups"; a value outside the table gives "tu_unknown".
    return "tu_" + Lower(Name(step));
}

std::string TutorialStepExtension::Lower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
    {
        // The cast is needed because tolower is undefined for most negative values, which a plain
        // char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

} // namespace Vantrel::Engine::Tutorial
