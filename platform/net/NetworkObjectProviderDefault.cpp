/*
 * Makes and disposes of instances without pooling: acquiring goes through the runner's template
 * table, releasing destroys the whole GameObject, and nothing is kept between the two.
 */
#include "platform/net/NetworkObjectProviderDefault.h"

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Platform::Net
{

NetworkObject* NetworkObjectProviderDefault::AcquireInstance(NetworkRunner& runner,
                                                             NetworkPrefabId templateId)
{
    return runner.Templates().Instantiate(templateId);
}

void NetworkObjectProviderDefault::ReleaseInstance(NetworkRunner& runner, NetworkObject& instance,
                                                   bool isSceneObject)
{
    (void)runner;
    (void)isSceneObject;
    // Scene objects go the same way, since the flag is not consulted.
    Object::Destroy(&instance.gameObject());
}

} // namespace Vantrel::Platform::Net
