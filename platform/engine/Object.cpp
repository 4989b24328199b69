/*
 * Gives engine objects their identity and liveness flag, and routes destruction, cloning and scene
 * moves to the World, the scene system or the prefab registry. Most calls reach the engine through
 * the object they are given. Destroy only files a request, so the flags read here can be set while
 * the object still exists.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace Vantrel::Platform
{

// _engine must stay declared before the id and sequence members, because their initialisers read
// it.
Object::Object(std::string name)
    : _engine(&Engine::Require()), _name(std::move(name)), _instanceId(_engine->GetWorld().NextInstanceId()),
      _sequence(_engine->GetWorld().NextSequence()), _life(std::make_shared<ObjectLife>())
{
}

// Delegates instead of copying members, so the copy gets its own id, sequence and life flag and
// starts with no destroy request.
Object::Object(const Object& other) : Object(other._name) {}

Object::~Object()
{
    if (_life)
    {
        // Handles share ownership of this flag, so they can still read it after the object is
        // gone.
        _life->alive = false;
    }
}

bool Object::IsDestroyRequested() const
{
    if (_destroyRequested || _dying)
    {
        return true;
    }
    const GameObject* object = HoldingObject();
    if (object == nullptr)
    {
        return false;
    }
    // Starts at the holding object and climbs to the root. With Root/Child/Leaf and only Root
    // requested, a query on Leaf returns true at the third step.
    for (const Transform* t = &object->Transform(); t != nullptr; t = t->Parent())
    {
        const GameObject& o = t->gameObject();
        if (o._destroyRequested || o._dying)
        {
            return true;
        }
    }
    return false;
}

void Object::Destroy(Object* object, float delaySeconds)
{
    if (object == nullptr)
    {
        return;
    }
    object->_engine->GetWorld().RequestDestroy(*object, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (object == nullptr)
    {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr)
    {
        if (auto* component = dynamic_cast<Component*>(object))
        {
            gameObject = &component->gameObject();
        }
    }
    // An object whose destruction has begun is left in its scene; one that is merely requested
    // still moves.
    if (gameObject == nullptr || gameObject->_dying)
    {
        return;
    }
    // The whole tree moves, since the root is what changes scene.
    GameObject& root = gameObject->Transform().Root().gameObject();
    if (&root != gameObject)
    {
        Debug::LogWarning("DontDestroyOnLoad on '" + gameObject->Name() +
                          "', which is not a root: its root '" + root.Name() + "' is kept across loads");
    }
    SceneSystem& scenes = object->_engine->Scenes();
    scenes.MoveToScene(root, scenes.PersistentScene());
}

GameObject& Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    return original._engine->GetWorld().Clone(original, parent, worldPositionStays);
}

GameObject& Object::Instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent)
{
    // Built inside a hold so that Awake already sees the requested placement.
    World& world = original._engine->GetWorld();
    // Every BeginHold needs its EndHold, on the throwing path too, hence the catch that ends the
    // hold and rethrows.
    world.BeginHold();
    GameObject* copy = nullptr;
    try
    {
        // The pointer carries the copy out of the try block; it is set whenever the return is
        // reached, because a failed clone throws.
        copy = &world.Clone(original, parent, false);
        copy->Transform().SetPositionAndRotation(position, rotation);
    }
    catch (...)
    {
        world.EndHold();
        throw;
    }
    world.EndHold();
    return *copy;
}

GameObject& Object::Instantiate(const GameObject& original, const Vector3& position, Transform* parent)
{
    World& world = original._engine->GetWorld();
    world.BeginHold();
    GameObject* copy = nullptr;
    try
    {
        copy = &world.Clone(original, parent, false);
        // Same hold as above, but only the position is set, so the rotation Clone produced stays.
        copy->Transform().SetPosition(position);
    }
    catch (...)
    {
        world.EndHold();
        throw;
    }
    world.EndHold();
    return *copy;
}

GameObject* Object::Instantiate(std::string_view address, Transform* parent, bool worldPositionStays)
{
    return PrefabRegistry::Instantiate(address, parent, worldPositionStays);
}

std::vector<GameObject*> Object::LoadedGameObjects(bool includeInactive)
{
    return World::Current().LoadedGameObjects(includeInactive);
}

} // namespace Vantrel::Platform
