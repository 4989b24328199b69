#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Vantrel::Engine::LevelObjects
{

// The first component of type T (a class or an interface) on an object of the scene, inactive objects
// included; null when there is none. Several peers may share one process, each in a scene of its own.
template <class T> T* FindInScene(const Platform::Scene& scene)
{
    for (T* found : Platform::Object::FindObjectsOfType<T>(true))
    {
        const auto* component = dynamic_cast<const Platform::Component*>(found);
        if (component != nullptr && component->gameObject().GetScene() == scene)
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Engine::LevelObjects
