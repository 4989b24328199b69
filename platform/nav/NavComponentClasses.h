#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes the navigation layer's components usable in prefab descriptions: "NavMeshSurface" and
// "NavMeshAgent".
class NavComponentClasses
{
public:
    NavComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
