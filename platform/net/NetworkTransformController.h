#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkTransform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionFlags.h"

namespace Vantrel::Platform::Net
{

// The networked transform of an object that a character controller pushes through the level (a rolling
// item): the controller's collider is off while the networked pose is written into the object, so the write
// is a placement the controller neither resists nor reports contacts for, and Move steps the controller by a
// speed over one tick.
class NetworkTransformController final : public Cloneable<NetworkTransformController, NetworkTransform>
{
public:
    NetworkTransformController() = default;
    NetworkTransformController(const NetworkTransformController& other) : Cloneable(other) {}

    // The character controller it moves; the one of the same object unless set.
    CharacterController* Controller() const { return _controller.Get(); }
    void SetController(CharacterController* controller) { _controller = controller; }
    // Takes the controller of the same object when none is set.
    void CacheController();

    // Moves the controller by speed x the session's tick length (units per second over one tick) and gives
    // where it touched; nothing moves without a controller or outside a session.
    CollisionFlags Move(const Vector3& speed);

    void Spawned() override;

protected:
    void Awake() override;
    void OnBeforeCopyToEngine() override;
    void OnAfterCopyToEngine() override;

private:
    Ref<CharacterController> _controller;
    bool _wasEnabled = false;
};

} // namespace Vantrel::Platform::Net
