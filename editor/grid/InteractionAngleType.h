#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// How one press of rotate turns a level object.
enum class InteractionAngleType : std::int32_t
{
    NONE = -1,
    Orientation = 0,
    Horizontal = 1,
    Vertical = 2,
    Degree90 = 3,
    Degree45 = 4,
};

} // namespace Vantrel::Engine::UserLevelEditor
