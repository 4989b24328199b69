/*
 * A component is bound at construction to the GameObject the current World reports as under
 * construction, and its name, tag and transform calls are forwarded to that object.
 */
#include "platform/engine/Component.h"

#include "platform/engine/World.h"

#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{
GameObject* ConstructingOwner()
{
    const GameObject* owner = World::Current().Constructing();
    // No object is being built, as when a component is declared as a local variable. Throwing here
    // keeps _gameObject from ever being null.
    if (owner == nullptr)
    {
        throw std::logic_error("Components are created with GameObject::AddComponent");
    }
    return const_cast<GameObject*>(owner);
}
} // namespace

Component::Component() : Object(std::string()), _gameObject(ConstructingOwner()) {}

Component::Component(const Component& other) : Object(other), _gameObject(ConstructingOwner()) {}

Component::~Component() = default;

Transform& Component::transform() const
{
    return _gameObject->Transform();
}

const std::string& Component::Name() const
{
    return _gameObject->Name();
}

void Component::SetName(std::string name)
{
    _gameObject->SetName(std::move(name));
}

const std::string& Component::Tag() const
{
    return _gameObject->Tag();
}

bool Component::CompareTag(std::string_view tag) const
{
    return _gameObject->CompareTag(tag);
}

} // namespace Vantrel::Platform
