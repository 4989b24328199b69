#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// The skill classes that prefab descriptions name: the runner's skill ability, skill trigger and
// animation-event handler, the attached effects' tilt and the start-up's skills component.
struct SkillComponentClasses
{
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
