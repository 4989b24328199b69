/*
 * Extends the shared interaction record with a group number and a signal type.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/SignalType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A path blocker. Element of `UserLevelData::PathBlockerSaves`.
struct UserPathBlockerSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::PathBlocker;
    std::int32_t GroupID = 1;
    ::Vantrel::Engine::SignalType SignalType = ::Vantrel::Engine::SignalType::Positive;

    // Compares the base record first, then GroupID and SignalType; the static Type takes no part.
    bool operator==(const UserPathBlockerSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
