#pragma once

#include "platform/engine/TypeNames.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Vantrel::Tools
{

// A run-time type as the type registry knows it: its identity, its full name and whether it is a class.
class SystemType
{
public:
    // The simple name of the module every type of the game belongs to.
    static constexpr const char* kAssemblyName = "Vantrel";

    // The type T, registered with the type registry so that its name resolves from then on.
    template <class T> static SystemType Of()
    {
        SystemType type(typeid(T), std::is_class_v<T>);
        Register(type);
        return type;
    }
    // The dynamic type of an object (always a class), registered as well.
    static SystemType FromRuntime(const std::type_info& type);

    std::type_index Index() const { return _index; }
    // "Vantrel::UI::ShopUI"
    const std::string& FullName() const { return _fullName; }
    // "Vantrel::UI::ShopUI, Vantrel"
    std::string AssemblyQualifiedName() const { return _fullName + ", " + kAssemblyName; }
    bool IsClass() const { return _isClass; }

    bool operator==(const SystemType& other) const { return _index == other._index; }
    bool operator!=(const SystemType& other) const { return !(*this == other); }

private:
    SystemType(const std::type_info& type, bool isClass);
    static void Register(const SystemType& type);

    std::type_index _index;
    std::string _fullName;
    bool _isClass;
};

} // namespace Vantrel::Tools
