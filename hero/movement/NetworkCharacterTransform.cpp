/*
 * Finds the object's character controller on first need and, after the networked pose is copied to
 * the engine transform, places an enabled controller at that pose.
 */
#include "hero/movement/NetworkCharacterTransform.h"

#include "platform/physics/CharacterController.h"

namespace Vantrel::Engine
{

// The cached controller is not copied, so a clone looks up the one on its own object.
NetworkCharacterTransform::NetworkCharacterTransform(const NetworkCharacterTransform& other)
    : Cloneable(other)
{
}

Platform::CharacterController* NetworkCharacterTransform::Controller()
{
    if (_controller == nullptr)
    {
        _controller = GetComponent<Platform::CharacterController>();
    }
    return _controller;
}

void NetworkCharacterTransform::OnAfterCopyToEngine()
{
    Platform::CharacterController* controller = Controller();
    if (controller != nullptr && controller->Enabled())
    {
        controller->PlaceAtTransform();
    }
}

} // namespace Vantrel::Engine
