#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkTransform.h"

namespace Vantrel::Platform
{
class CharacterController;
}

namespace Vantrel::Engine
{

// The networked transform of an object moved by a character controller: while the networked pose is written
// into the engine transform, the controller's collider is switched off, so the write is a placement and
// never a move that collides or reports contacts.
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
    void OnBeforeCopyToEngine() override;
    void OnAfterCopyToEngine() override;

private:
    Platform::CharacterController* _controller = nullptr;
    bool _wasEnabled = false;
};

} // namespace Vantrel::Engine
