#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::Item
{

// The wire classes that prefab descriptions name: the runner's wire ability, its networked state and the
// hook object.
struct WireComponentClasses
{
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::Item
