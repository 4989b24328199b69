#pragma once

#include <string>
#include <typeinfo>

namespace Vantrel::Platform
{

// Readable type names for logs and generated object names.
class TypeNames
{
public:
    // The demangled name, with namespaces ("Vantrel::Core::SoundManager").
    static std::string Demangled(const std::type_info& type);
    // The name without namespaces or enclosing classes ("SoundManager"; "Pool<Foo>" keeps its arguments).
    static std::string Short(const std::type_info& type);

    template <class T> static std::string ShortOf() { return Short(typeid(T)); }
};

} // namespace Vantrel::Platform
