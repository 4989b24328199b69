#pragma once

#include "platform/engine/SceneManager.h"

#include <array>
#include <map>
#include <string>

namespace Vantrel::Core
{
class UIManager;
}

namespace Vantrel::Platform
{
class Camera;
}

namespace Vantrel::Engine
{

// The UI root of every scene outside a match (the title, the lobby, the game lobby, the test room and the
// level editor): an overlay canvas "UIRoot" with its scaler (at a constant pixel size: the screens are laid
// out for a 1280 x 720 window and keep their pixel size in a larger one) and its raycaster, carrying the
// screen manager and its three layers "Bottom", "Center" and "Top", drawn in that order and each stretched
// over the screen, and the scene's event system "EventSystem", whose pointer module turns the frame's pointer
// input (the window's mouse and touches, through the engine's input system) into the screens' events. The
// match scene keeps its own builder.
class OutOfGameUIRoot
{
public:
    static constexpr const char* RootName = "UIRoot";
    static constexpr const char* EventSystemName = "EventSystem";
    // The scenes that get this root.
    static constexpr std::array<const char*, 5> SceneNames = {"TitleScene", "Lobby", "GameLobby", "TestRoom",
                                                              "LevelEditor"};

    OutOfGameUIRoot() = delete;

    static constexpr const char* LobbyCameraName = "Main Camera";

    // Makes the root in the active scene and wakes it; its screen manager.
    static Core::UIManager& Build();
    // The lobby's world camera, tagged as the main camera, in the active scene: the lobby's virtual cameras
    // (the loot-box opening's among them) place it, and it draws the world behind the screens, cleared to
    // the hub's ground colour.
    static Platform::Camera& BuildLobbyCamera();
    // A builder per scene of SceneNames, for the engine's scene registration (EngineScenes::Register); the
    // lobby's also makes its world camera.
    static std::map<std::string, Platform::SceneManager::Builder> SceneBuilders();
};

} // namespace Vantrel::Engine
