#include "skills/heroes/EffectOwner.h"

#include "hero/VTNetworkObjectController.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

VTNetworkObjectController* EffectOwner::Controller(const VTNetworkEffect& effect)
{
    Platform::Net::NetworkRunner* runner = effect.Runner();
    const Platform::Net::NetworkId ownerId = effect.NetworkData.Get().OwnerId;
    Platform::Net::NetworkObject* object = nullptr;
    if (runner == nullptr || !ownerId.IsValid() || !runner->TryFindObject(ownerId, object) ||
        object == nullptr)
    {
        return nullptr;
    }
    return object->GetComponent<VTNetworkObjectController>();
}

} // namespace Vantrel::Engine
