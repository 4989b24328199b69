#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/SingletonNaming.h"

namespace Vantrel::Platform
{

// Base of a component that exists once per scene:
//   class CameraManager : public SceneSingleton<CameraManager> { ... };
// The instance that woke last is the instance; it is destroyed with its scene (HasInstance is false after).
// Instance() finds the component among the loaded objects or creates "<TypeName>_AutoCreated" in the active
// scene.
template <class T> class SceneSingleton : public Behaviour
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

    static bool HasInstance() { return _instance.Get() != nullptr; }
    static T* Current() { return _instance.Get(); }

protected:
    SceneSingleton() = default;

    void PreAwake() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

} // namespace Vantrel::Platform
