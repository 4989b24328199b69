#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A climb cell's neighbours: a climb above, below.
enum class ClimbPattern : std::int32_t
{
    None = 0,
    N = 1,
    S = 2,
    All = 2147483647,
};

} // namespace Vantrel::Engine::UserLevelEditor
