#pragma once

#include <span>

namespace Vantrel::Platform
{

class Component;
class GameObject;

// The objects and components of one prefab instance while it is built, by their index in the prefab's
// description; references between them are resolved through it.
struct PrefabBuildContext
{
    std::span<GameObject* const> Objects;
    std::span<Component* const> Components;
};

// How far the indices of a nested prefab move when its objects are copied into the prefab that nests it.
struct PrefabIndexOffset
{
    int Objects = 0;
    int Components = 0;
};

} // namespace Vantrel::Platform
