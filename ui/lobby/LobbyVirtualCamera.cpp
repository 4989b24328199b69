/*
 * Enabling hands this place to the shared brain and disabling withdraws it, while the pose is
 * computed afresh from the transform on each call.
 */
#include "ui/lobby/LobbyVirtualCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/LobbyVirtualCameraBrain.h"

#include <utility>

namespace Vantrel::UI
{

Platform::Vector3 LobbyVirtualCamera::PlacedPosition() const
{
    const Platform::Transform& place = transform();
    // With framing, a place at z = 10 facing +z with distance 4 gives z = 6.
    return _framing ? place.Position() - place.Forward() * _cameraDistance : place.Position();
}

Platform::Quaternion LobbyVirtualCamera::PlacedRotation() const
{
    return transform().Rotation();
}

bool LobbyVirtualCamera::TakeCut()
{
    // Reads and clears together, so one invalidation yields one cut.
    return std::exchange(_cutNext, false);
}

void LobbyVirtualCamera::OnEnable()
{
    LobbyVirtualCameraBrain::Instance().Activate(*this);
}

void LobbyVirtualCamera::OnDisable()
{
    // Without a current brain, disabling does nothing.
    if (LobbyVirtualCameraBrain* brain = LobbyVirtualCameraBrain::Current())
    {
        brain->Deactivate(*this);
    }
}

} // namespace Vantrel::UI
