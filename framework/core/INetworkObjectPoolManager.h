#pragma once

#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Core
{

// The network object pool of the running session.
class INetworkObjectPoolManager
{
public:
    virtual ~INetworkObjectPoolManager() = default;
    virtual bool TryGetPool(const std::string& path, std::vector<Platform::GameObject*>& objects) = 0;
    virtual Platform::GameObject* Get(const std::string& effectPath) = 0;
};

} // namespace Vantrel::Core
