/*
 * Builds the lobby's ground from box colliders: Build makes a root and adds the floor and two end
 * walls through AddBlock, and SceneBuilder wraps Build for scene registration.
 */
#include "session/scenes/GameLobbyGround.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

#include <string>

namespace Vantrel::Engine
{
namespace
{
void AddBlock(Platform::GameObject& root, const std::string& name, const Platform::Vector3& centre,
              const Platform::Vector3& size)
{
    Platform::GameObject& block = Platform::GameObject::Create(name, &root.transform());
    block.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    block.transform().SetPosition(centre);
    block.AddComponent<Platform::BoxCollider>().SetSize(size);
}
} // namespace

Platform::GameObject& GameLobbyGround::Build()
{
    Platform::GameObject& root = Platform::GameObject::Create("GameLobbyGround");
    root.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    // The centre lies half a thickness below zero, so with thickness 1 the box spans y -1 to 0,
    // and its top stays at 0 for other thicknesses too.
    AddBlock(root, "Floor", {0.0f, -kFloorThickness / 2.0f, 0.0f},
             {2.0f * kHalfLength, kFloorThickness, kDepth});
    // With the present constants wallX is 20.5, so the end wall spans x 20 to 21 and meets the
    // floor's edge at 20.
    const float wallX = kHalfLength + kWallThickness / 2.0f;
    // Here wallY is 5, so a wall spans y -1 to 11, starting level with the floor's underside.
    const float wallY = kWallHeight / 2.0f - kFloorThickness;
    const Platform::Vector3 wallSize{kWallThickness, kWallHeight, kDepth};
    AddBlock(root, "WallStart", {-wallX, wallY, 0.0f}, wallSize);
    AddBlock(root, "WallEnd", {wallX, wallY, 0.0f}, wallSize);
    return root;
}

Platform::SceneManager::Builder GameLobbyGround::SceneBuilder()
{
    return [](Platform::Scene) { Build(); };
}

} // namespace Vantrel::Engine
