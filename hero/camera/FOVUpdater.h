#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Platform::Net
{
class NetworkObject;
}

namespace Vantrel::Engine
{

// Switches a network object on while its object is seen by a camera and off while it is not, on the peer
// with state authority over it in a running session. It hears of the visibility through the renderer's
// visibility notifier on its object (added when missing).
class FOVUpdater : public Platform::Cloneable<FOVUpdater, Platform::Behaviour>
{
public:
    FOVUpdater() = default;
    FOVUpdater(const FOVUpdater& other) = default;

    void SetTarget(Platform::Net::NetworkObject* target) { _target = target; }
    Platform::Net::NetworkObject* Target() const { return _target; }

    // The renderer's visibility callbacks.
    void OnBecameVisible();
    void OnBecameInvisible();

protected:
    void Awake() override;

private:
    void SetTargetEnabled(bool enabled);

    Platform::Net::NetworkObject* _target = nullptr;
};

} // namespace Vantrel::Engine
