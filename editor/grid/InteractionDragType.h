#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// How a drag creates a level object: one per touch, copies one footprint apart, one spanning the drag, or a
// rail from start to end.
enum class InteractionDragType : std::int32_t
{
    Single = 0,
    Multiple = 1,
    Area = 2,
    Rail = 3,
};

} // namespace Vantrel::Engine::UserLevelEditor
