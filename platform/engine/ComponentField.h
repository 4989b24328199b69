#pragma once

#include "platform/engine/PrefabBuildContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Vantrel::Platform
{

class Component;
class PrefabReadContext;

// A value read from a prefab description for one field of a component, ready to be written into every
// instance.
class FieldValue
{
public:
    virtual ~FieldValue() = default;

    virtual void Apply(Component& component, const PrefabBuildContext& build) const = 0;
    // The same value with its object and component indices moved (a nested prefab copied into another);
    // a value without references gives itself.
    virtual std::shared_ptr<const FieldValue> Offset(const std::shared_ptr<const FieldValue>& self,
                                                     const PrefabIndexOffset& offset) const = 0;
};

// A serialisable field of a component class, declared beside the member with VANTREL_FIELD (see
// SerializedField.h). Reading checks the JSON value (types, ranges, paths, addresses) once, when the
// prefab is loaded.
class ComponentField
{
public:
    explicit ComponentField(std::string name) : _name(std::move(name)) {}
    virtual ~ComponentField() = default;
    ComponentField(const ComponentField&) = delete;
    ComponentField& operator=(const ComponentField&) = delete;

    const std::string& Name() const { return _name; }
    // Throws FieldValueError.
    virtual std::shared_ptr<const FieldValue> Read(const nlohmann::json& value,
                                                   const PrefabReadContext& context) const = 0;

private:
    std::string _name;
};

} // namespace Vantrel::Platform
