#pragma once

#include <cstdint>

namespace Vantrel::Platform
{

// A counter that every UI change visible to hit testing or drawing advances (rectangles, graphics, canvas
// groups, masks, canvases). Canvases compare it with the value their draw list was built at and rebuild it
// lazily. Changes made through the plain Transform interface (re-parenting, sibling order) do not advance
// it; canvases pick those up in their per-frame update or in Canvas::ForceUpdateCanvases.
class UIGeneration
{
public:
    UIGeneration() = delete;
    static std::uint64_t Current();
    static void Advance();
};

} // namespace Vantrel::Platform
