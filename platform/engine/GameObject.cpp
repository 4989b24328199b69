/*
 * Implements a scene object that owns its components and passes creation, attachment and
 * activation on to the current World. Once the object is dying, attaching and activating change
 * only its own state and the World is not told. The lookups go through LoadedGameObjects and
 * compare path or tag; those for a single object return the first match, or null.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace Vantrel::Platform
{

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject()
{
    // Components go first (newest first), the Transform last.
    while (!_components.empty())
    {
        // Popping one at a time fixes the order, which the vector's own destructor does not
        // promise.
        _components.pop_back();
    }
}

void GameObject::SetLayer(int layer)
{
    if (layer == _layer)
    {
        return;
    }
    _layer = layer;
    // A layer can be set without an engine or world; then there is nobody to notify.
    if (Engine* engine = Engine::Current(); engine != nullptr && engine->TryWorld() != nullptr)
    {
        engine->TryWorld()->NoteLayerChange();
    }
}

GameObject& GameObject::Create(std::string name, Platform::Transform* parent)
{
    return World::Current().CreateGameObject(std::move(name), parent, nullptr);
}

GameObject& GameObject::CreateInternal(std::string name, Platform::Transform* parent,
                                       TransformFactory factory)
{
    return World::Current().CreateGameObject(std::move(name), parent, factory);
}

// Remembers the object under construction before this one, so scopes can nest: if building A leads
// to building B, the World points to B meanwhile and to A again afterwards. Scopes must therefore
// end in reverse order.
GameObject::ConstructionScope::ConstructionScope(const GameObject& owner)
    : _previous(World::Current().Constructing())
{
    World::Current().SetConstructing(&owner);
}

GameObject::ConstructionScope::~ConstructionScope()
{
    World::Current().SetConstructing(_previous);
}

void GameObject::RequireNotTransform(bool isTransform)
{
    if (isTransform)
    {
        throw std::logic_error("A GameObject has exactly one Transform; use GameObject::CreateWith<T> for a "
                               "Transform subclass");
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    // Taken before the move, which empties the pointer. The component itself stays where it is on
    // the heap, so the reference holds even if the vector grows.
    Component& added = *component;
    _components.push_back(std::move(component));
    // A component added to a dying object is marked dying as well and is never announced to the
    // World.
    if (_dying)
    {
        added._dying = true;
        return;
    }
    World::Current().OnComponentAttached(added);
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
    {
        return;
    }
    _activeSelf = active;
    if (_dying)
    {
        return;
    }
    World::Current().RefreshActivation(*this);
}

// Null for an object at the root.
GameObject* GameObject::ParentObject() const
{
    Platform::Transform* parent = _transform->Parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

Scene GameObject::GetScene() const
{
    return Scene(_scene);
}

// Appends to out without clearing it, each parent before its children. Unless inactive objects are
// included, an inactive one ends the walk there, so its whole subtree is left out.
void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
    {
        return;
    }
    out.push_back(const_cast<GameObject*>(this));
    for (const Platform::Transform* child : _transform->Children())
    {
        child->gameObject().CollectHierarchy(out, includeInactive);
    }
}

namespace
{
// "A/B" matches an object B whose parent is A, at any depth; "/A/B" also needs A to have no
// parent. Names are compared whole and case-sensitively.
bool MatchesPath(const GameObject& object, std::string_view path)
{
    bool rooted = false;
    if (!path.empty() && path.front() == '/')
    {
        rooted = true;
        path.remove_prefix(1);
    }
    const Transform* current = &object.Transform();
    // Walk the path from its last segment up the parents.
    while (true)
    {
        const std::size_t slash = path.rfind('/');
        const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // current is null when the path has more segments than the object has ancestors.
        if (current == nullptr || current->gameObject().Name() != segment)
        {
            return false;
        }
        if (slash == std::string_view::npos)
        {
            // The first segment has matched; a leading slash now demands that this is a root.
            return !rooted || current->Parent() == nullptr;
        }
        path = path.substr(0, slash);
        current = current->Parent();
    }
}
} // namespace

GameObject* GameObject::Find(std::string_view path)
{
    if (path.empty())
    {
        return nullptr;
    }
    for (GameObject* object : LoadedGameObjects(false))
    {
        if (MatchesPath(*object, path))
        {
            return object;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (GameObject* object : LoadedGameObjects(false))
    {
        if (object->CompareTag(tag))
        {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> result;
    for (GameObject* object : LoadedGameObjects(false))
    {
        if (object->CompareTag(tag))
        {
            result.push_back(object);
        }
    }
    return result;
}

} // namespace Vantrel::Platform
