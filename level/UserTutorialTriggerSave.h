/*
 * Adds a trigger number, a size and a tutorial number to the shared interaction record, each
 * starting at 1.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A tutorial trigger. Element of `UserLevelData::TutorialTriggerSaves`.
struct UserTutorialTriggerSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::TutorialTrigger;
    std::int32_t TriggerID = 1;
    std::int32_t TriggerWidth = 1;
    std::int32_t TriggerHeight = 1;
    std::int32_t TriggerNumber = 1;

    // Two records are equal only when their base parts match as well.
    bool operator==(const UserTutorialTriggerSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
