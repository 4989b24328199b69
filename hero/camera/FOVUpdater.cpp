#include "hero/camera/FOVUpdater.h"

#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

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
