#include "items/kinds/ItemEffect.h"

#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotInterpolation.h"

namespace Vantrel::Engine
{

void ItemEffect::FixedUpdateNetwork()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    if (HasStateAuthority())
    {
        VTNetworkEffect::FixedUpdateNetwork();
        return;
    }
    // A re-run tick repeats nothing of an effect: its steps follow the state authority's record.
    if (runner->IsForward())
    {
        Platform::Net::SnapshotInterpolation now;
        now.From = runner->Tick();
        now.To = runner->Tick();
        FollowTick(now);
    }
}

} // namespace Vantrel::Engine
