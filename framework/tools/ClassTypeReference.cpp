#include "framework/tools/ClassTypeReference.h"

#include "framework/tools/ArgumentException.h"
#include "framework/tools/TypeRegistry.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Tools
{

ClassTypeReference::ClassTypeReference(const std::string& assemblyQualifiedClassName)
{
    SetType(assemblyQualifiedClassName.empty() ? std::nullopt
                                               : TypeRegistry::Resolve(assemblyQualifiedClassName));
}

void ClassTypeReference::SetType(std::optional<SystemType> value)
{
    if (value && !value->IsClass())
    {
        throw ArgumentException("'" + value->FullName() + "' is not a class type.", "value");
    }
    _classRef = value ? value->AssemblyQualifiedName() : std::string();
    _type = std::move(value);
}

void ClassTypeReference::SetStoredClassRef(std::string classRef)
{
    _classRef = std::move(classRef);
    OnAfterDeserialize();
}

void ClassTypeReference::OnAfterDeserialize()
{
    if (_classRef.empty())
    {
        _type.reset();
        return;
    }
    _type = TypeRegistry::Resolve(_classRef);
    if (!_type)
    {
        Platform::Debug::LogWarning("'" + _classRef + "' was referenced but class type was not found.");
    }
}

void to_json(nlohmann::json& json, const ClassTypeReference& reference)
{
    json = reference.ClassRef();
}

void from_json(const nlohmann::json& json, ClassTypeReference& reference)
{
    reference.SetStoredClassRef(json.is_string() ? json.get<std::string>() : std::string());
}

} // namespace Vantrel::Tools
