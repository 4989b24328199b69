#pragma once

#include "platform/engine/SceneManager.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// What the players of the game lobby run on: the "GameLobby" scene builds it, since that scene reads no
// level. A flat floor whose top is at height 0 along the run axis (x), closed at both ends by a wall, all
// on the "Ground" layer of the physics layer.
class GameLobbyGround
{
public:
    static constexpr float kHalfLength = 20.0f;
    static constexpr float kFloorThickness = 1.0f;
    static constexpr float kWallHeight = 12.0f;
    static constexpr float kWallThickness = 1.0f;
    static constexpr float kDepth = 4.0f;

    // Creates the ground's objects in the scene being built and returns its root, "GameLobbyGround".
    static Platform::GameObject& Build();
    // The "GameLobby" scene's builder (for EngineScenes::Register).
    static Platform::SceneManager::Builder SceneBuilder();
};

} // namespace Vantrel::Engine
