#pragma once

#include "platform/net/INetworkObjectProvider.h"

namespace Vantrel::Platform::Net
{

// The object provider of a runner started without one: an instance is a fresh copy of the template at the
// scene root, made active; a released instance is destroyed.
class NetworkObjectProviderDefault final : public INetworkObjectProvider
{
public:
    NetworkObject* AcquireInstance(NetworkRunner& runner, NetworkPrefabId templateId) override;
    void ReleaseInstance(NetworkRunner& runner, NetworkObject& instance, bool isSceneObject) override;
};

} // namespace Vantrel::Platform::Net
