/*
 * Turns the canvas's draw list into raycast hits and supplies the keys by which EventSystem orders
 * hits of different raycasters. The root canvas's render mode decides the event camera and the
 * priorities, so nested canvases follow their root. Hits are appended to a list that other
 * raycasters share.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Vantrel::Platform
{

Canvas* GraphicRaycaster::GetCanvas() const
{
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Parts().canvas : nullptr;
}

Camera* GraphicRaycaster::EventCamera() const
{
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr)
    {
        return nullptr;
    }
    Canvas* root = canvas->RootCanvas();
    switch (root->RenderMode())
    {
    case RenderMode::ScreenSpaceOverlay:
        // Overlay canvases have no camera, so the comparer goes on to the sort priorities and
        // Raycast works in screen coordinates.
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->WorldCamera();
    case RenderMode::WorldSpace:
        return root->WorldCamera() != nullptr ? root->WorldCamera() : Camera::Main();
    }
    return nullptr;
}

int GraphicRaycaster::SortOrderPriority() const
{
    Canvas* canvas = GetCanvas();
    if (canvas != nullptr && canvas->RootCanvas()->RenderMode() == RenderMode::ScreenSpaceOverlay)
    {
        return canvas->EffectiveSortingOrder();
    }
    return BaseRaycaster::SortOrderPriority();
}

int GraphicRaycaster::RenderOrderPriority() const
{
    Canvas* canvas = GetCanvas();
    if (canvas != nullptr && canvas->RootCanvas()->RenderMode() == RenderMode::ScreenSpaceOverlay)
    {
        // Breaks ties between overlay roots with equal sorting order: the higher enable order
        // comes first.
        return canvas->RootCanvas()->EnableOrder();
    }
    return BaseRaycaster::RenderOrderPriority();
}

const void* GraphicRaycaster::SortRoot() const
{
    Canvas* canvas = GetCanvas();
    // Without a canvas the raycaster is its own root, so it never counts as sharing one with
    // another raycaster.
    return canvas != nullptr ? static_cast<const void*>(canvas->RootCanvas())
                             : static_cast<const void*>(this);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActive() || !IsActive())
    {
        return;
    }
    const std::vector<CanvasElement>& elements = canvas->Elements();
    const Vector2 point = eventData.Position();
    const Camera* camera = EventCamera();
    // The list may already hold other raycasters' hits, and the index must count only this one's.
    // With 3 hits present, the first one added gets 4 - 3 - 1 = 0.
    const std::size_t first = results.size();
    const int sortingOrder = canvas->EffectiveSortingOrder();
    // Topmost first: the draw list runs bottom to top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    {
        const CanvasElement& element = *it;
        // Elements of other canvases in the list are skipped. The graphic's own test comes last
        // because it expects a point already inside the rectangle.
        if (element.canvas != canvas || !element.blocksRaycasts || !element.graphic->RaycastTarget() ||
            !element.Contains(point) || !element.graphic->Raycast(point, camera))
        {
            continue;
        }
        RaycastResult& hit = results.emplace_back();
        hit.gameObject = Ref<GameObject>(&element.graphic->gameObject());
        hit.module = Ref<BaseRaycaster>(this);
        hit.depth = element.depth;
        hit.sortingOrder = sortingOrder;
        hit.screenPosition = point;
        hit.index = static_cast<float>(results.size() - first - 1);
        if (camera != nullptr)
        {
            const Transform& graphicTransform = element.graphic->transform();
            hit.worldPosition = graphicTransform.Position();
            hit.worldNormal = graphicTransform.Rotation() * Vector3::Back();
            // Measured to the graphic's position, not to the point under the pointer, so hits on
            // one graphic have the same distance wherever it is touched.
            hit.distance = Vector3::Distance(camera->transform().Position(), hit.worldPosition);
        }
        else
        {
            // With no camera the screen point stands in for the world position, and the distance
            // keeps its initial value.
            hit.worldPosition = Vector3(point.x, point.y, 0.0f);
            hit.worldNormal = Vector3::Back();
        }
    }
}

} // namespace Vantrel::Platform
