/*
 * Keeps component classes in a map ordered by name. The constructor enters the transform class,
 * the header's Register template builds each entry and passes it to Add, and Find and Names read
 * the map.
 */
#include "platform/engine/ComponentClassRegistry.h"

#include "platform/engine/Transform.h"

#include <stdexcept>

namespace Vantrel::Platform
{

ComponentClassRegistry::ComponentClassRegistry()
{
    Register<Transform>("Transform");
}

void ComponentClassRegistry::Add(std::type_index type, ComponentClass entry)
{
    const auto it = _classes.find(entry.Name());
    if (it != _classes.end())
    {
        if (it->second.Type != type)
        {
            throw std::logic_error("ComponentClassRegistry: the class name \"" + entry.Name() +
                                   "\" is taken by another class");
        }
        return;
    }
    // The name is copied out first: the entry is moved within the same call, so reading the name
    // there could find it already emptied.
    std::string name = entry.Name();
    _classes.emplace(std::move(name), Entry{type, std::move(entry)});
}

const ComponentClass* ComponentClassRegistry::Find(std::string_view name) const
{
    const auto it = _classes.find(name);
    return it == _classes.end() ? nullptr : &it->second.Class;
}

std::vector<std::string> ComponentClassRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _classes)
    {
        names.push_back(name);
    }
    return names;
}

} // namespace Vantrel::Platform
