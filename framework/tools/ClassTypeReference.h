#pragma once

#include "framework/tools/SystemType.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Vantrel::Tools
{

// A storable reference to a class type: the stored text is the type's assembly-qualified name
// ("Vantrel::UI::ShopUI, Vantrel"; empty for no type), resolved through the type registry after loading.
class ClassTypeReference
{
public:
    ClassTypeReference() = default;
    explicit ClassTypeReference(const SystemType& type) { SetType(type); }
    explicit ClassTypeReference(std::optional<SystemType> type) { SetType(std::move(type)); }
    // The type the text names (none for an empty or unknown text).
    explicit ClassTypeReference(const std::string& assemblyQualifiedClassName);
    template <class T> static ClassTypeReference Of() { return ClassTypeReference(SystemType::Of<T>()); }

    // The resolved type, or null.
    const SystemType* Type() const { return _type ? &*_type : nullptr; }
    // Accepts none or a class type and rewrites the stored text from it; any other type raises
    // ArgumentException "'<full name>' is not a class type." for the argument "value".
    void SetType(std::optional<SystemType> value);

    // The stored text.
    const std::string& ClassRef() const { return _classRef; }
    std::string ToString() const { return _classRef; }
    explicit operator std::string() const { return _classRef; }

    // After loading: takes the stored text and resolves it. A text that names no known type logs the engine
    // warning "'<text>' was referenced but class type was not found." and leaves the type null.
    void SetStoredClassRef(std::string classRef);
    void OnAfterDeserialize();

private:
    std::string _classRef;
    std::optional<SystemType> _type;
};

void to_json(nlohmann::json& json, const ClassTypeReference& reference);
void from_json(const nlohmann::json& json, ClassTypeReference& reference);

} // namespace Vantrel::Tools
