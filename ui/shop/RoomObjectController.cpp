#include "ui/shop/RoomObjectController.h"

#include "framework/debug/DebugPrint.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void RoomObjectController::Awake()
{
    Platform::NavMeshSurface* surface = _surface.Get();
    if (surface == nullptr || !surface->BuildNavMesh())
    {
        Core::DebugPrint::LogWarning("RoomObjectController",
                                     "the room model " + gameObject().Name() + " has no walkable floor");
    }
}

} // namespace Vantrel::UI
