/*
 * Describes run-time types and passes them to the type registry.
 */
#include "framework/tools/SystemType.h"

#include "framework/tools/TypeRegistry.h"

namespace Vantrel::Tools
{

SystemType::SystemType(const std::type_info& type, bool isClass)
    : _index(type), _fullName(Platform::TypeNames::Demangled(type)), _isClass(isClass)
{
}

SystemType SystemType::FromRuntime(const std::type_info& type)
{
    SystemType result(type, true);
    Register(result);
    return result;
}

// Called from the Of template in the header, which this keeps free of the registry's include.
void SystemType::Register(const SystemType& type)
{
    TypeRegistry::Register(type);
}

} // namespace Vantrel::Tools
