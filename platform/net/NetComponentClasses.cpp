/*
 * Binds each networked component type to the name prefab descriptions use for it, so changing a
 * string here breaks descriptions that contain it.
 */
#include "platform/net/NetComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkTransform.h"

namespace Vantrel::Platform::Net
{

void NetComponentClasses::Register(ComponentClassRegistry& registry)
{
    registry.Register<NetworkObject>("NetworkObject");
    registry.Register<NetworkTransform>("NetworkTransform");
}

} // namespace Vantrel::Platform::Net
