#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/BaseRaycaster.h"

namespace Vantrel::Platform
{

class Canvas;

// Hit-tests the graphics of the canvas on its object (not those of nested canvases with their own
// raycaster): raycast targets whose rectangle holds the point, inside their masks, under canvas groups that
// block raycasts, and whose own test accepts the point. Hits come topmost first.
class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster>
{
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    // Overlay canvases are hit before the others, by their sorting order.
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    const void* SortRoot() const override;

    Canvas* GetCanvas() const;
};

} // namespace Vantrel::Platform
