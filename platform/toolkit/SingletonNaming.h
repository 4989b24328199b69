#pragma once

#include "platform/engine/TypeNames.h"

#include <concepts>
#include <string>

namespace Vantrel::Platform
{

// Names used by the single-instance bases: a class may give its display name with a static TypeName();
// otherwise it is the class name without namespaces.
class SingletonNaming
{
public:
    template <class T> static std::string DisplayName()
    {
        if constexpr (requires {
                          {
                              T::TypeName()
                              } -> std::convertible_to<std::string>;
                      })
        {
            return std::string(T::TypeName());
        }
        else
        {
            return TypeNames::ShortOf<T>();
        }
    }

    // The name of the object created when no instance exists at first use: "<TypeName>_AutoCreated".
    template <class T> static std::string AutoCreatedName() { return DisplayName<T>() + "_AutoCreated"; }
};

} // namespace Vantrel::Platform
