#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Vantrel::Engine::LevelObjects
{

// The parts a breakable level object shows while it stands: its model and its collider, with the break
// effect shown in their place while it is broken. Any part may be missing from a prefab.
class ShownParts final
{
public:
    // The model is active and the collider on.
    static bool IsShown(const Platform::Ref<Platform::Transform>& model,
                        const Platform::Ref<Platform::BoxCollider>& collider);
    // Shows the model and the collider and hides the effect, or the reverse.
    static void Display(const Platform::Ref<Platform::Transform>& model,
                        const Platform::Ref<Platform::Transform>& effect,
                        const Platform::Ref<Platform::BoxCollider>& collider, bool shown);
};

} // namespace Vantrel::Engine::LevelObjects
