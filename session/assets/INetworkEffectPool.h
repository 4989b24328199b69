#pragma once

#include <string>

namespace Vantrel::Platform
{
class GameObject;
namespace Net
{
class NetworkObject;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// What the asset manager needs of the session's network object pool (the runner's object provider) to pool
// networked effect templates.
class INetworkEffectPool
{
public:
    virtual ~INetworkEffectPool() = default;
    // The template registered under the path, or null.
    virtual Platform::GameObject* Get(const std::string& path) = 0;
    // Registers the template and fills its pool; nothing when the path is registered already.
    virtual void MakePool(const std::string& assetGuid, Platform::Net::NetworkObject& networkObject,
                          int poolCount) = 0;
};

} // namespace Vantrel::Engine
