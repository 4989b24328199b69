#pragma once

#include "platform/engine/GameObject.h"

namespace Vantrel::Tools
{

class SceneObjectExtension
{
public:
    SceneObjectExtension() = delete;

    // The first live component of type T on go; when it has none (or only destroyed ones), a new T added to
    // go.
    template <class T> static T& GetComponentOrAdd(Platform::GameObject& go)
    {
        for (T* component : go.GetComponents<T>())
        {
            if (!component->IsDestroyRequested())
            {
                return *component;
            }
        }
        return go.AddComponent<T>();
    }
    template <class T> static T& GetOrAddComponent(Platform::GameObject& go)
    {
        return GetComponentOrAdd<T>(go);
    }
};

} // namespace Vantrel::Tools
