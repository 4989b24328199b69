#pragma once

#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <climits>
#include <vector>

namespace Vantrel::Platform
{

class Camera;
class PointerEventData;

// Something that finds the objects under a pointer for the event system (a canvas's graphic raycaster).
// Enabled raycasters are known to every event system.
class BaseRaycaster : public UIBehaviour
{
public:
    ~BaseRaycaster() override;

    // Appends the hits at the pointer's position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera the hits are seen through (null for overlay canvases).
    virtual Camera* EventCamera() const = 0;
    // Ordering between raycasters: higher values are hit first.
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    // Hits of raycasters with the same sort root compare by drawing depth (the root canvas of a graphic
    // raycaster, so that nested canvases sort with their root's graphics).
    virtual const void* SortRoot() const { return this; }

    // Enabled raycasters in the order they were enabled.
    static const std::vector<BaseRaycaster*>& ActiveRaycasters();

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) = default;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantrel::Platform
