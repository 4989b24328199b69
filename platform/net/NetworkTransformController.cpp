/*
 * Adds a character controller to the networked transform by overriding the hooks around its engine
 * writes. CopyToEngine calls them as a pair, and _wasEnabled carries the controller's state from
 * the first to the second.
 */
#include "platform/net/NetworkTransformController.h"

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"

namespace Vantrel::Platform::Net
{

void NetworkTransformController::Awake()
{
    NetworkTransform::Awake();
    CacheController();
}

void NetworkTransformController::Spawned()
{
    NetworkTransform::Spawned();
    CacheController();
}

void NetworkTransformController::CacheController()
{
    // A controller that was set explicitly is kept, so repeated calls from Awake and Spawned do no
    // harm.
    if (_controller.Get() == nullptr)
    {
        _controller = gameObject().GetComponent<CharacterController>();
    }
}

CollisionFlags NetworkTransformController::Move(const Vector3& speed)
{
    CharacterController* controller = _controller.Get();
    const NetworkRunner* runner = Runner();
    if (controller == nullptr || runner == nullptr)
    {
        return CollisionFlags::None;
    }
    // A speed of 3 with a tick of 0.02 seconds moves 0.06 units.
    return controller->Move(speed * runner->DeltaTime());
}

void NetworkTransformController::OnBeforeCopyToEngine()
{
    CharacterController* controller = _controller.Get();
    // Remembered so that a controller already disabled stays disabled afterwards.
    _wasEnabled = controller != nullptr && controller->Enabled();
    if (_wasEnabled)
    {
        controller->SetEnabled(false);
    }
}

void NetworkTransformController::OnAfterCopyToEngine()
{
    if (CharacterController* controller = _controller.Get(); _wasEnabled && controller != nullptr)
    {
        controller->SetEnabled(true);
    }
    _wasEnabled = false;
}

} // namespace Vantrel::Platform::Net
