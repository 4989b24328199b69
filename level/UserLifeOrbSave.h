#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A life orb. Element of `UserLevelData::LifeOrbSaves`.
struct UserLifeOrbSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::LifeOrb;

    bool operator==(const UserLifeOrbSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
