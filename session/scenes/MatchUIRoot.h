#pragma once

#include <array>

namespace Vantrel::Platform
{
class Scene;
}

namespace Vantrel::Core
{
class UIManager;
}

namespace Vantrel::Engine
{

// The match scene's UI root, laid out as the HUD's lookups expect it: an overlay canvas "UIManager" with its
// scaler and raycaster, carrying the screen manager, its child "Root" with the three layers "Bottom",
// "Center" and "Top" (drawn in that order, each stretched over the screen), so the control sets stand at
// "Root/Center/ControlButtons/<layout>" below the screen manager; and the scene's event system, which turns
// the frame's pointer input (the window's mouse and touches) into the HUD's events. The screen manager is
// the newest one and replaces the one of the scene the match was entered from.
class MatchUIRoot
{
public:
    static constexpr const char* ManagerName = "UIManager";
    static constexpr const char* LayersName = "Root";
    static constexpr const char* EventSystemName = "EventSystem";
    // The layers under LayersName, in drawing order.
    static constexpr std::array<const char*, 3> LayerNames = {"Bottom", "Center", "Top"};

    MatchUIRoot() = delete;

    // Makes the root in `scene` and wakes it; its screen manager.
    static Core::UIManager& Build(Platform::Scene scene);
};

} // namespace Vantrel::Engine
