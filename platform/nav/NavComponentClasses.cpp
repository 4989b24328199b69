/*
 * Ties each navigation component to its prefab name; the names are plain strings, so renaming a
 * class leaves existing prefabs readable.
 */
#include "platform/nav/NavComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace Vantrel::Platform
{

void NavComponentClasses::Register(ComponentClassRegistry& registry)
{
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

} // namespace Vantrel::Platform
