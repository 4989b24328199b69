#pragma once

#include <string>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Core
{

// Pools of visual effects keyed by effect path.
class IEffectPoolManager
{
public:
    virtual ~IEffectPoolManager() = default;
    virtual void MakePool(const std::string& guid, Platform::GameObject* effectTemplate, int poolSize) = 0;
    virtual Platform::GameObject* Get(const std::string& effectPath) = 0;
};

} // namespace Vantrel::Core
