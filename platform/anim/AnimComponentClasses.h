#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes "Animator" and "PlayableDirector" usable in prefab descriptions.
class AnimComponentClasses
{
public:
    AnimComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
