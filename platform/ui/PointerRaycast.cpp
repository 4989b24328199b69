/*
 * Reads the held pointer's screen position, casts it through the current event system and returns
 * the front hit's object. Input is read afresh on each call and no state is kept between calls.
 */
#include "platform/ui/PointerRaycast.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <optional>
#include <vector>

namespace Vantrel::Platform
{

namespace
{
// The mouse wins over touches while button 0 is down; otherwise touch 0 is used. An empty result
// means nothing is held.
std::optional<Vector2> HeldPointerPosition()
{
    if (Input::GetMouseButton(0))
    {
        const Vector3 mouse = Input::MousePosition();
        return Vector2(mouse.x, mouse.y);
    }
    if (Input::TouchCount() > 0)
    {
        return Input::GetTouch(0).position;
    }
    return std::nullopt;
}
} // namespace

GameObject* PointerRaycast::FirstHitWhileHeld()
{
    const std::optional<Vector2> position = HeldPointerPosition();
    EventSystem* events = EventSystem::Current();
    if (!position || events == nullptr)
    {
        return nullptr;
    }
    PointerEventData pointer(events);
    pointer.SetPosition(*position);
    std::vector<RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

} // namespace Vantrel::Platform
