#pragma once

#include "platform/engine/ObjectLife.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantrel::Platform
{

class Engine;
class GameObject;
class Component;
class Transform;
struct Vector3;
struct Quaternion;
template <class T> class Ref;

// Base of every engine object (GameObject and Component). Every object carries a name, an instance id and
// a creation sequence number that grows with every object the engine creates (newer objects compare
// greater), and a liveness flag read by Ref<T>.
//
// Objects are owned by the engine (a GameObject by its scene, a Component by its GameObject). Destroy only
// requests removal: OnDisable and OnDestroy run and the object is removed at the end of the frame (after the
// EndOfFrame stage); Ref<T> handles read null from then on.
class Object
{
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    int InstanceId() const { return _instanceId; }
    // Strictly increasing over every object created by the engine: the newest object has the largest.
    std::uint64_t CreationSequence() const { return _sequence; }
    // Destroy was called on this object or on one of its owners; it is still usable until the end of frame.
    bool IsDestroyRequested() const;
    // Destroy was called on this very object, or its destruction has begun; its owners are not looked at.
    // For walks that already skip the trees of destroyed owners.
    bool IsMarkedForDestroy() const { return _destroyRequested || _dying; }
    // Its OnDisable/OnDestroy callbacks are running (the end-of-frame removal has started).
    bool IsBeingDestroyed() const { return _dying; }
    std::shared_ptr<const ObjectLife> Life() const { return _life; }

    // Requests removal at the end of the frame (or after delaySeconds of scaled time). Destroying a
    // GameObject destroys its components and children. Null or already destroyed objects are ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
    template <class T> static void Destroy(const Ref<T>& object, float delaySeconds = 0.0f);

    // Moves the object's root (a GameObject, or the object of a component) into the persistent scene,
    // which no scene load unloads.
    static void DontDestroyOnLoad(Object* object);
    static void DontDestroyOnLoad(Object& object) { DontDestroyOnLoad(&object); }

    // A deep copy of the tree of `original` (its components cloned through Component::Clone), named like the
    // original with "(Clone)" appended, placed under `parent` (at the scene root when null). Awake and
    // OnEnable run once the whole copy exists.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject& Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // As Instantiate(original, parent, false), then moved to the world `position` (its rotation kept as the
    // copy's), all before Awake and OnEnable run: colliders and the like start where the copy stands.
    static GameObject& Instantiate(const GameObject& original, const Vector3& position, Transform* parent);
    // Copies the object of `original` and returns the matching component of the copy.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);
    // Builds the prefab registered under `address` (see PrefabRegistry); null (and an error log) when
    // unknown or when an asset it takes is not loaded.
    static GameObject* Instantiate(std::string_view address, Transform* parent = nullptr,
                                   bool worldPositionStays = false);

    // The first component of type T among the loaded objects (creation order); active objects only unless
    // includeInactive. Objects whose destruction was requested are skipped.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name);
    // Used by cloning: the same name, a new identity.
    Object(const Object& other);
    // The game object this object is or belongs to; null for neither.
    virtual const GameObject* HoldingObject() const { return nullptr; }

private:
    friend class World;
    friend class GameObject;

    static std::vector<GameObject*> LoadedGameObjects(bool includeInactive);

    Engine* _engine;
    std::string _name;
    int _instanceId;
    std::uint64_t _sequence;
    std::shared_ptr<ObjectLife> _life;
    bool _destroyRequested = false;
    bool _dying = false; // destruction callbacks have started
};

} // namespace Vantrel::Platform
