#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class GameObject;
class Transform;
class Behaviour;
class CloneMap;

// Base of everything attached to a GameObject. Components are made with GameObject::AddComponent<T>(args...);
// their constructor may already read gameObject(). Engine callbacks (Awake, Update, ...) are Behaviour's.
//
// Cloning (Object::Instantiate): a component class opts in by deriving from Cloneable<Derived, Base>, which
// copies it with its copy constructor, or by overriding Clone() itself. OnCloned lets the copy point its
// references into the copied tree. A component that does not opt in is left out of the copy (with an error).
class Component : public Object
{
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Platform::Transform& transform() const;

    // A component is named after its object.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the same queries on gameObject().
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Null unless this component is a Behaviour.
    Behaviour* AsBehaviour() const { return _behaviour; }

protected:
    Component();
    Component(const Component& other);

    // A copy of this component for Instantiate, attached to the GameObject being built; null when the class
    // cannot be copied. Cloneable<Derived, Base> implements it with the copy constructor.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on the copy once the whole tree has been copied, before Awake.
    virtual void OnCloned(const CloneMap& map) { (void)map; }
    const GameObject* HoldingObject() const override { return _gameObject; }

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;

    GameObject* _gameObject;
    Behaviour* _behaviour = nullptr;
};

} // namespace Vantrel::Platform

#include "platform/engine/GameObject.h"
