#pragma once

#include "platform/engine/math/Vector2Int.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A cell of a level: a pair of integers on the level's world axes (in a file, relative to the map centre).
struct Grid
{
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Grid() = default;
    constexpr Grid(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    constexpr operator Platform::Vector2Int() const { return {X, Y}; }

    bool operator==(const Grid&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
