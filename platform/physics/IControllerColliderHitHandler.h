#pragma once

namespace Vantrel::Platform
{

struct ControllerColliderHit;

// Implemented by components on a CharacterController's object that want to hear about the colliders the
// controller touched while moving. Called after each Move, once per contact, in the order they happened.
class IControllerColliderHitHandler
{
public:
    virtual ~IControllerColliderHitHandler() = default;

    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

} // namespace Vantrel::Platform
