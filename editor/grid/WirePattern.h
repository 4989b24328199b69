#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A wire cell's neighbours: a wire to the west, to the east.
enum class WirePattern : std::int32_t
{
    None = 0,
    W = 1,
    E = 2,
    All = 2147483647,
};

} // namespace Vantrel::Engine::UserLevelEditor
