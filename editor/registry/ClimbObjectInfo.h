#pragma once

#include "level/ClimbDirection.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A climb cell of the editor: the index of its style in the theme's climb brush and its wall side.
struct ClimbObjectInfo
{
    std::int32_t ID = 0;
    ClimbDirection Direction = ClimbDirection::Left;

    bool operator==(const ClimbObjectInfo&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
