#pragma once

#include "platform/engine/ComponentClass.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vantrel::Platform
{

// The component classes prefab descriptions may name, by class name. Each layer registers its own classes
// (EngineComponentClasses, the physics, UI, audio, animation and network layers' *ComponentClasses), so the
// engine knows nothing of the layers above it. "Transform" is always there.
class ComponentClassRegistry
{
public:
    ComponentClassRegistry();

    // Registers T under `name` with the fields it declares and those of the listed bases (nearest last),
    // e.g. Register<BoxCollider, Collider>("BoxCollider"). Registering the same class again under its name
    // does nothing; another class under a taken name throws std::logic_error.
    template <class T, class... Bases> void Register(std::string name)
    {
        Add(std::type_index(typeid(T)), ComponentClass::Of<T, Bases...>(std::move(name)));
    }

    // Null when no class of that name is registered.
    const ComponentClass* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    struct Entry
    {
        std::type_index Type;
        ComponentClass Class;
    };

    void Add(std::type_index type, ComponentClass entry);

    std::map<std::string, Entry, std::less<>> _classes;
};

} // namespace Vantrel::Platform
