/*
 * Connects a renderer's visibility callbacks to the enabled state of a network object. Awake sets
 * up the callbacks, and both end in SetTargetEnabled, which holds the checks on the target and on
 * authority.
 */
#include "hero/camera/FOVUpdater.h"

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/VisibilityNotifier.h"

namespace Vantrel::Engine
{

void FOVUpdater::Awake()
{
    auto* notifier = GetComponent<Platform::VisibilityNotifier>();
    if (notifier == nullptr)
    {
        notifier = &gameObject().AddComponent<Platform::VisibilityNotifier>();
    }
    // The callbacks capture this object by raw pointer, so they must not be called after it is
    // destroyed.
    notifier->OnBecameVisible = [this] { OnBecameVisible(); };
    notifier->OnBecameInvisible = [this] { OnBecameInvisible(); };
}

void FOVUpdater::OnBecameVisible()
{
    SetTargetEnabled(true);
}

void FOVUpdater::OnBecameInvisible()
{
    SetTargetEnabled(false);
}

void FOVUpdater::SetTargetEnabled(bool enabled)
{
    if (_target == nullptr || !_target->IsValid())
    {
        return;
    }
    Platform::Net::NetworkRunner* runner = _target->Runner();
    if (runner == nullptr || !runner->IsRunning() || !_target->HasStateAuthority())
    {
        return;
    }
    _target->SetEnabled(enabled);
}

} // namespace Vantrel::Engine
