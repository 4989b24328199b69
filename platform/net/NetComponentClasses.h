#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Platform::Net
{

// Makes "NetworkObject" and "NetworkTransform" usable in prefab descriptions.
class NetComponentClasses
{
public:
    NetComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform::Net
