#pragma once

#include "framework/tools/SystemType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// Resolves type names to run-time types: every type named through SystemType (Of<T>, FromRuntime) is known
// by its full name and by its assembly-qualified name. Main thread only.
class TypeRegistry
{
public:
    TypeRegistry() = delete;

    static void Register(const SystemType& type);
    // The type that the text names ("Full::Name" or "Full::Name, Vantrel"); none when no such type is known.
    static std::optional<SystemType> Resolve(std::string_view name);
    static bool Contains(std::string_view name) { return Resolve(name).has_value(); }
};

} // namespace Vantrel::Tools
