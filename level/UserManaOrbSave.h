#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A mana orb. Element of `UserLevelData::ManaOrbSaves`.
struct UserManaOrbSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::ManaOrb;

    bool operator==(const UserManaOrbSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
