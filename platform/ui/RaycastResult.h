#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

class BaseRaycaster;
class GameObject;

// One hit of a pointer raycast: the object hit and the raycaster that found it, with the ordering keys the
// event system sorts hits by (topmost first).
struct RaycastResult
{
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // Distance from the camera (0 for screen-space canvases).
    float distance = 0.0f;
    // Order in which the raycaster reported it.
    float index = 0.0f;
    // Drawing order in its root canvas.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool IsValid() const { return gameObject != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

} // namespace Vantrel::Platform
