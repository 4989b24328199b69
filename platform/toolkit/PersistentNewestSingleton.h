#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/SingletonNaming.h"

#include <cstdint>

namespace Vantrel::Platform
{

// Base of a process-wide component whose newest instance wins:
//   class UIManager : public PersistentNewestSingleton<UIManager> { ... };
// When an instance wakes it is kept across scene loads, records when it was created and destroys the objects
// of every other instance created earlier, so the newest instance survives. "Earlier" is decided by the
// engine's creation sequence (never a tie, unlike frame times); an instance that wakes while a newer one
// exists destroys its own object instead. Instance() finds or creates the component
// ("<TypeName>_AutoCreated").
template <class T> class PersistentNewestSingleton : public Behaviour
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

    // Scaled time at which this instance woke.
    float InitializationTime() const { return _initializationTime; }

protected:
    PersistentNewestSingleton() = default;

    void PreAwake() override
    {
        T* self = static_cast<T*>(this);
        _initializationTime = Time::GetTime();
        bool newerExists = false;
        for (T* other : Object::FindObjectsOfType<T>(true))
        {
            if (other == self)
            {
                continue;
            }
            if (other->CreationSequence() < CreationSequence())
            {
                Object::Destroy(other->gameObject());
            }
            else
            {
                newerExists = true;
            }
        }
        if (newerExists)
        {
            Object::Destroy(gameObject());
            return;
        }
        Object::DontDestroyOnLoad(gameObject());
        _instance = self;
    }

private:
    static inline Ref<T> _instance;
    float _initializationTime = 0.0f;
};

} // namespace Vantrel::Platform
