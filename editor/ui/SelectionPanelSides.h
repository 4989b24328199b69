#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Where the property panel and the rotate button sit beside a selection, so that they open towards the
// screen's middle. The corners are points local to the HUD's rectangle, whose centre is the origin.
struct SelectionPanelSides
{
    enum class Horizontal
    {
        Left,
        Right,
    };
    enum class Vertical
    {
        Up,
        Down,
    };

    Horizontal PropertyPanel = Horizontal::Left;
    Vertical RotateButton = Vertical::Down;

    static SelectionPanelSides For(Platform::Vector2 start, Platform::Vector2 end);

    bool operator==(const SelectionPanelSides&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
