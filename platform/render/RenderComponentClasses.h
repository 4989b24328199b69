#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes "MeshRenderer", "MeshFilter" and "LineRenderer" usable in prefab descriptions, in the client and the
// headless build alike (so one prefab serves both).
class RenderComponentClasses
{
public:
    RenderComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
