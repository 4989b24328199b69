#include "hero/movement/NetworkCharacterTransform.h"

#include "platform/physics/CharacterController.h"

namespace Vantrel::Engine
{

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

void NetworkCharacterTransform::OnBeforeCopyToEngine()
{
    Platform::CharacterController* controller = Controller();
    _wasEnabled = controller != nullptr && controller->Enabled();
    if (_wasEnabled)
    {
        controller->SetEnabled(false);
    }
}

void NetworkCharacterTransform::OnAfterCopyToEngine()
{
    if (_wasEnabled && _controller != nullptr)
    {
        _controller->SetEnabled(true);
    }
    _wasEnabled = false;
}

} // namespace Vantrel::Engine
