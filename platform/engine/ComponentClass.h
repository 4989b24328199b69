#pragma once

#include "platform/engine/ComponentField.h"
#include "platform/engine/SerializedFields.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class Component;
class GameObject;
class Transform;

// A component class as prefab descriptions name it: how to add one to an object (or, for a transform
// class, how to create an object with it), its serialisable fields (its own and those of the bases it was
// registered with) and a type test. Made by ComponentClassRegistry::Register.
class ComponentClass
{
public:
    template <class T, class... Bases> static ComponentClass Of(std::string name);

    const std::string& Name() const { return _name; }
    // The class is a Transform: it is the object's first component, made with the object.
    bool IsTransform() const { return _create != nullptr; }
    const std::vector<const ComponentField*>& Fields() const { return _fields; }
    const ComponentField* FindField(std::string_view name) const;

    Component& AddTo(GameObject& object) const { return _add(object); }
    GameObject& CreateObject(std::string name, Transform* parent) const
    {
        return _create(std::move(name), parent);
    }

    // Whether the class is a U (or derives from it).
    template <class U> bool Is() const
    {
        // The class's pointer type is thrown and caught as U*: a catch matches through public bases.
        try
        {
            _throwPointer();
        }
        catch (U*)
        {
            return true;
        }
        catch (...)
        {
        }
        return false;
    }

private:
    using AddFn = Component& (*)(GameObject&);
    using CreateFn = GameObject& (*)(std::string, Transform*);
    using ThrowFn = void (*)();

    ComponentClass() = default;

    std::string _name;
    AddFn _add = nullptr;
    CreateFn _create = nullptr;
    ThrowFn _throwPointer = nullptr;
    std::vector<const ComponentField*> _fields;
};

} // namespace Vantrel::Platform

#include "platform/engine/GameObject.h"

namespace Vantrel::Platform
{

template <class T, class... Bases> ComponentClass ComponentClass::Of(std::string name)
{
    static_assert(std::derived_from<T, Component>, "a component class must derive from Component");
    static_assert((std::derived_from<T, Bases> && ...), "the bases must be bases of the class");
    ComponentClass entry;
    entry._name = std::move(name);
    if constexpr (std::derived_from<T, Transform>)
    {
        entry._create = [](std::string objectName, Transform* parent) -> GameObject&
        { return GameObject::CreateWith<T>(std::move(objectName), parent); };
    }
    else
    {
        entry._add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    }
    entry._throwPointer = [] { throw static_cast<T*>(nullptr); };
    (entry._fields.insert(entry._fields.end(), SerializedFields<Bases>::All().begin(),
                          SerializedFields<Bases>::All().end()),
     ...);
    entry._fields.insert(entry._fields.end(), SerializedFields<T>::All().begin(),
                         SerializedFields<T>::All().end());
    return entry;
}

} // namespace Vantrel::Platform
