#pragma once

#include "platform/net/NetworkPrefabId.h"

namespace Vantrel::Platform::Net
{

class NetworkObject;
class NetworkRunner;

// Makes and takes back the instances of networked object templates for a runner (the game's object pools).
// Called on the main thread during the runner's update.
class INetworkObjectProvider
{
public:
    virtual ~INetworkObjectProvider() = default;

    // An instance of the template, active; null when the id names no template (the spawn fails).
    virtual NetworkObject* AcquireInstance(NetworkRunner& runner, NetworkPrefabId templateId) = 0;
    // The instance is no longer spawned. isSceneObject: it was placed in a scene, not made from a template.
    virtual void ReleaseInstance(NetworkRunner& runner, NetworkObject& instance, bool isSceneObject) = 0;
};

} // namespace Vantrel::Platform::Net
