#pragma once

#include <typeindex>
#include <vector>

namespace Vantrel::Core
{

// Limits an object field in the editor to objects that carry the given types; the game never reads it.
struct RestrictAttribute
{
    explicit RestrictAttribute(std::vector<std::type_index> types) : requiredTypes(std::move(types)) {}
    std::vector<std::type_index> requiredTypes;
};

} // namespace Vantrel::Core
