#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// An object of a scene: a name, a layer, a tag, an active flag and its components, the first of which is
// always its Transform. Created with GameObject::Create (into the active scene, or under a parent), owned by
// its scene; removed with Object::Destroy.
class GameObject final : public Object
{
public:
    static constexpr const char* kUntagged = "Untagged";

    // A new object with a plain Transform, at the root of the active scene or under `parent`.
    static GameObject& Create(std::string name = "GameObject", Platform::Transform* parent = nullptr);
    // A new object whose Transform is of the given Transform subclass (a rect transform, for instance).
    template <class TTransform>
    requires std::derived_from<TTransform, Platform::Transform>
    static GameObject& CreateWith(std::string name, Platform::Transform* parent = nullptr);

    ~GameObject() override;

    Platform::Transform& Transform() const { return *_transform; }
    Platform::Transform& transform() const { return *_transform; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Runs Awake/OnEnable or OnDisable on the objects whose active-in-hierarchy state changes; nothing when
    // the flag does not change.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    Scene GetScene() const;

    // Adds a component. When the object is active in the hierarchy a Behaviour's Awake (and OnEnable) run
    // before this returns. Transforms cannot be added (see CreateWith).
    template <class T, class... Args> T& AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& component) const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first; inactive objects only when includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    // An active object by name ("Leaf") or by hierarchy path ("Root/Child/Leaf": the object named Leaf
    // whose parent is Child whose parent is Root; with a leading "/" Root must be a scene root).
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The object of the parent transform, null for a root.
    GameObject* ParentObject() const;
    // This object and its descendants in depth-first order.
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;

private:
    friend class World;
    friend class Object;
    friend class Component;
    friend class Platform::Transform;
    friend class SceneSystem;

    explicit GameObject(std::string name);
    const GameObject* HoldingObject() const override { return this; }

    // Sets this object as the one a component constructor attaches to, for the scope's lifetime.
    class ConstructionScope
    {
    public:
        explicit ConstructionScope(const GameObject& owner);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        const GameObject* _previous;
    };

    using TransformFactory = std::unique_ptr<Platform::Transform> (*)();
    static GameObject& CreateInternal(std::string name, Platform::Transform* parent,
                                      TransformFactory factory);
    void Attach(std::unique_ptr<Component> component);
    static void RequireNotTransform(bool isTransform);

    std::vector<std::unique_ptr<Component>> _components;
    Platform::Transform* _transform = nullptr;
    int _layer = 0;
    std::string _tag = kUntagged;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;  // being built (Instantiate, prefab builder): kept inactive until the build ends
    bool _freed = false; // removed from the world, awaiting deletion
    int _scene = 0;
};

// ---- template definitions ---------------------------------------------------------------------------------

template <class TTransform>
requires std::derived_from<TTransform, Platform::Transform> GameObject&
GameObject::CreateWith(std::string name, Platform::Transform* parent)
{
    return CreateInternal(std::move(name), parent,
                          []() -> std::unique_ptr<Platform::Transform>
                          { return std::make_unique<TTransform>(); });
}

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Component");
    RequireNotTransform(std::is_base_of_v<Platform::Transform, T>);
    std::unique_ptr<T> component;
    {
        ConstructionScope scope(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : _components)
    {
        if (auto* t = dynamic_cast<T*>(c.get()))
        {
            return t;
        }
    }
    return nullptr;
}

template <class T> bool GameObject::TryGetComponent(T*& component) const
{
    component = GetComponent<T>();
    return component != nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& c : _components)
    {
        if (auto* t = dynamic_cast<T*>(c.get()))
        {
            result.push_back(t);
        }
    }
    return result;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    for (GameObject* object : objects)
    {
        if (T* t = object->GetComponent<T>())
        {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    std::vector<T*> result;
    for (GameObject* object : objects)
    {
        for (const auto& c : object->_components)
        {
            if (auto* t = dynamic_cast<T*>(c.get()))
            {
                result.push_back(t);
            }
        }
    }
    return result;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* current = this; current != nullptr; current = current->ParentObject())
    {
        const GameObject& object = *current;
        if (!includeInactive && !object.ActiveInHierarchy())
        {
            continue;
        }
        if (T* found = object.GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const
{
    return _gameObject->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T> void Object::Destroy(const Ref<T>& object, float delaySeconds)
{
    if (T* target = object.Get())
    {
        Destroy(static_cast<Object*>(target), delaySeconds);
    }
}

template <class T>
requires std::is_base_of_v<Component, T> T& Object::Instantiate(const T& original, Transform* parent,
                                                                bool worldPositionStays)
{
    const GameObject& source = original.gameObject();
    std::size_t index = 0;
    for (; index < source.ComponentCount(); ++index)
    {
        if (&source.ComponentAt(index) == &original)
        {
            break;
        }
    }
    GameObject& copy = Instantiate(source, parent, worldPositionStays);
    // Components that could not be cloned are left out; fall back to the first component of the type.
    if (index < copy.ComponentCount())
    {
        if (auto* same = dynamic_cast<T*>(&copy.ComponentAt(index)))
        {
            return *same;
        }
    }
    if (T* found = copy.GetComponent<T>())
    {
        return *found;
    }
    throw std::logic_error("Instantiate: the component could not be cloned");
}

template <class T> T* Object::FindObjectOfType(bool includeInactive)
{
    for (GameObject* object : LoadedGameObjects(includeInactive))
    {
        // The object and its owners are live (LoadedGameObjects skips the rest): only the component's own
        // request is left to look at.
        for (const auto& c : object->_components)
        {
            if (c->IsMarkedForDestroy())
            {
                continue;
            }
            if (auto* t = dynamic_cast<T*>(c.get()))
            {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> result;
    for (GameObject* object : LoadedGameObjects(includeInactive))
    {
        for (const auto& c : object->_components)
        {
            if (c->IsMarkedForDestroy())
            {
                continue;
            }
            if (auto* t = dynamic_cast<T*>(c.get()))
            {
                result.push_back(t);
            }
        }
    }
    return result;
}

// Free forms of the object queries, for code outside components.
template <class T> T* FindObjectOfType(bool includeInactive = false)
{
    return Object::FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    return Object::FindObjectsOfType<T>(includeInactive);
}

} // namespace Vantrel::Platform

#include "platform/engine/Transform.h"
