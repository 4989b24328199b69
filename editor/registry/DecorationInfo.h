#pragma once

#include "platform/engine/math/Vector2Int.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A placed decoration: its theme id, its turn about the view axis in degrees, its start cell (the registry
// key), the start cell it had before its last move (its start cell when never moved) and its footprint.
struct DecorationInfo
{
    std::int32_t ID = 0;
    float Angle = 0.0f;
    Platform::Vector2Int StartGrid{0, 0};
    Platform::Vector2Int EndGrid{0, 0};
    Platform::Vector2Int Size{1, 1};

    bool operator==(const DecorationInfo&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
