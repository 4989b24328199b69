/*
 * Keeps one map in which a type is stored under both its names, so Resolve needs a single exact
 * lookup.
 */
#include "framework/tools/TypeRegistry.h"

#include <unordered_map>

namespace Vantrel::Tools
{
namespace
{
std::unordered_map<std::string, SystemType>& Names()
{
    // Built on first use, so a registration during static initialisation finds a ready map.
    static std::unordered_map<std::string, SystemType> names;
    return names;
}
} // namespace

void TypeRegistry::Register(const SystemType& type)
{
    auto& names = Names();
    // The first registration of a full name wins.
    if (names.contains(type.FullName()))
    {
        return;
    }
    names.emplace(type.FullName(), type);
    names.emplace(type.AssemblyQualifiedName(), type);
}

std::optional<SystemType> TypeRegistry::Resolve(std::string_view name)
{
    const auto& names = Names();
    const auto it = names.find(std::string(name));
    if (it == names.end())
    {
        return std::nullopt;
    }
    return it->second;
}

} // namespace Vantrel::Tools
