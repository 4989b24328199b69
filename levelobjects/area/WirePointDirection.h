#pragma once

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The side a wire point fires the runner's wire for.
enum class WirePointDirection : std::int32_t
{
    Left = 0,
    Right = 1,
};

} // namespace Vantrel::Engine::LevelObjects
