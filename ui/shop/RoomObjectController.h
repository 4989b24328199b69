#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/nav/NavMeshSurface.h"

namespace Vantrel::UI
{

// Sits on a room model: as the model wakes it builds the walkable surface of its floor, on which the placed
// runners wander.
class RoomObjectController final : public Platform::Cloneable<RoomObjectController>
{
public:
    RoomObjectController() = default;
    RoomObjectController(const RoomObjectController& other) = default;

    Platform::NavMeshSurface* Surface() const { return _surface.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::NavMeshSurface> _surface;
    VANTREL_FIELD(RoomObjectController, _surface);
};

} // namespace Vantrel::UI
