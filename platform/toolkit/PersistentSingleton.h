#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/SingletonNaming.h"

namespace Vantrel::Platform
{

// Base of a process-wide component that keeps its first instance:
//   class SoundManager : public PersistentSingleton<SoundManager> { ... };
// When an instance wakes and none is recorded, it becomes the instance and its object is kept across scene
// loads; a later duplicate destroys its own object. Instance() finds the component among the loaded objects
// or, when there is none, creates an object named "<TypeName>_AutoCreated" with the component. The
// derived class may override Awake freely; the single-instance work runs before it.
template <class T> class PersistentSingleton : public Behaviour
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
    PersistentSingleton() = default;

    void PreAwake() override
    {
        T* self = static_cast<T*>(this);
        T* current = _instance.Get();
        if (current == nullptr || current == self)
        {
            _instance = self;
            Object::DontDestroyOnLoad(gameObject());
        }
        else
        {
            Object::Destroy(gameObject());
        }
    }

private:
    static inline Ref<T> _instance;
};

} // namespace Vantrel::Platform
