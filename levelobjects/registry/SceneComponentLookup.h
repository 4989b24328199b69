#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The first component of type T (a class or an interface) in the scene, root objects in order and each
// depth first, inactive objects included; null when there is none. Several peers may share one process,
// each in a scene of its own. The search ends at the first find, so managers that stand before the level
// are found without walking the level's objects.
//
// The trees of the `passedOver` objects are not looked into: a caller that knows where T cannot be (the
// level's own pools, holding thousands of tiles) leaves them out.
template <class T>
T* FindInScene(const Platform::Scene& scene, const std::vector<const Platform::GameObject*>& passedOver = {})
{
    std::vector<const Platform::GameObject*> stack;
    const std::vector<Platform::GameObject*> roots = scene.GetRootGameObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
    {
        stack.push_back(*root);
    }
    while (!stack.empty())
    {
        const Platform::GameObject* object = stack.back();
        stack.pop_back();
        // A destroyed object's tree is passed over whole, so its own mark is all that is left to look at.
        if (object->IsMarkedForDestroy() ||
            std::find(passedOver.begin(), passedOver.end(), object) != passedOver.end())
        {
            continue;
        }
        if (T* found = object->GetComponent<T>())
        {
            return found;
        }
        const Platform::Transform& transform = object->transform();
        for (std::size_t i = transform.ChildCount(); i > 0; --i)
        {
            stack.push_back(&transform.GetChild(i - 1).gameObject());
        }
    }
    return nullptr;
}

} // namespace Vantrel::Engine::LevelObjects
