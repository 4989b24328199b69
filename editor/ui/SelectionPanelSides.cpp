#include "editor/ui/SelectionPanelSides.h"

namespace Vantrel::Engine::UserLevelEditor
{

SelectionPanelSides SelectionPanelSides::For(Platform::Vector2 start, Platform::Vector2 end)
{
    SelectionPanelSides sides;
    // A selection left of the centre opens its panel to the right, one below the centre its button upwards.
    sides.PropertyPanel = start.x + end.x < 0.0F ? Horizontal::Right : Horizontal::Left;
    sides.RotateButton = start.y + end.y < 0.0F ? Vertical::Up : Vertical::Down;
    return sides;
}

} // namespace Vantrel::Engine::UserLevelEditor
