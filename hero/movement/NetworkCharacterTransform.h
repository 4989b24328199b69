#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkTransform.h"

namespace Vantrel::Platform
{
class CharacterController;
}

namespace Vantrel::Engine
{

// The networked transform of an object moved by a character controller: the networked pose written into the
// engine transform is a placement of the controller, never a move that collides or reports contacts (as if
// the controller were switched off around the write, without leaving the physics world every frame).
class NetworkCharacterTransform
    : public Platform::Cloneable<NetworkCharacterTransform, Platform::Net::NetworkTransform>
{
public:
    NetworkCharacterTransform() = default;
    NetworkCharacterTransform(const NetworkCharacterTransform& other);

    // The character controller on the same object (looked up when missing).
    Platform::CharacterController* Controller();
    void SetController(Platform::CharacterController* controller) { _controller = controller; }

protected:
    void OnAfterCopyToEngine() override;

private:
    Platform::CharacterController* _controller = nullptr;
};

} // namespace Vantrel::Engine
