#pragma once

// Static blocks on the layer "Ground" a test sets into the shared physics world away from the match's level
// (a floor, a wall), so that thrown items meet ground exactly where the test wants it.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Vantrel::Engine::Testing
{

// A solid block of ground centred at the place; its top face is at centre.y + size.y / 2.
inline Platform::GameObject& GroundBlock(const Platform::Vector3& centre, const Platform::Vector3& size)
{
    Platform::GameObject& block = Platform::GameObject::Create("GroundBlock");
    block.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    block.transform().SetPosition(centre);
    block.AddComponent<Platform::BoxCollider>().SetSize(size);
    Platform::Physics::SyncTransforms();
    return block;
}

} // namespace Vantrel::Engine::Testing
