/*
 * Extends the shared interaction record with a length and a compile-time kind tag, so the kind
 * takes no space in each record.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A one-way platform. Element of `UserLevelData::OneWayPlatformSaves`.
struct UserOneWayPlatformSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::OneWayPlatform;
    std::int32_t Length = 0;

    bool operator==(const UserOneWayPlatformSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
