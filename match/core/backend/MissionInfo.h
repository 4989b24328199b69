#pragma once

#include "match/core/backend/MissionProgressState.h"

#include <cstdint>

namespace Vantrel::Engine
{

// One saved mission and its progress.
struct MissionInfo
{
    std::int32_t MissionId = 0;
    MissionProgressState ProgressState = MissionProgressState::None;

    bool operator==(const MissionInfo&) const = default;
};

} // namespace Vantrel::Engine
