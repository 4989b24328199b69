#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/SingletonNaming.h"

namespace Vantrel::Platform
{

// What the single-instance bases share: the recorded instance of T and Instance(), which returns it, finds
// the component among the loaded objects, or creates an object named "<TypeName>_AutoCreated" with it.
// Policy decides, when an instance wakes (before T's own Awake), which instance is kept:
//   static void OnWake(T& woken, Ref<T>& recorded);
// See KeepFirstInstance, KeepNewestInstance and LastWokenInScene.
template <class T, class Policy> class SingleInstance : public Behaviour
{
public:
    static T& Instance()
    {
        if (T* current = _instance.Get())
        {
            return *current;
        }
        if (T* found = Object::FindObjectOfType<T>())
        {
            _instance = found;
            return *found;
        }
        GameObject& object = GameObject::Create(SingletonNaming::AutoCreatedName<T>());
        T& created = object.AddComponent<T>();
        _instance = &created;
        return created;
    }

    // True when an instance is recorded; never creates one.
    static bool HasInstance() { return _instance.Get() != nullptr; }
    // The recorded instance or null; never creates one.
    static T* Current() { return _instance.Get(); }

protected:
    SingleInstance() = default;

    void PreAwake() override { Policy::OnWake(*static_cast<T*>(this), _instance); }

private:
    static inline Ref<T> _instance;
};

} // namespace Vantrel::Platform
