/*
 * Sizes and places a grid highlight: a request stores the grid and the world place, enabling
 * applies the scale, and each late update turns the place into a screen point.
 */
#include "ui/hud/HighlightGridEffectUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

void HighlightGridEffectUI::HighlightAtPosition(const Platform::Vector2Int& highlightGrid,
                                                const Platform::Vector3& worldPosition)
{
    // Stored before the object is activated, because OnEnable reads the grid.
    _highlightGrid = highlightGrid;
    _targetPosition = worldPosition;
    if (gameObject().ActiveSelf())
    {
        // Already shown: the new grid's scale applies at once.
        OnEnable();
    }
    gameObject().SetActive(true);
}

void HighlightGridEffectUI::OnEnable()
{
    EnableStep();
    // A 4 by 2 grid gets the scale 1.0 by 0.5.
    transform().SetLocalScale(Platform::Vector3(static_cast<float>(_highlightGrid.x) * GRID_SCALE_MODIFIER,
                                                static_cast<float>(_highlightGrid.y) * GRID_SCALE_MODIFIER,
                                                1.0f));
}

void HighlightGridEffectUI::LateUpdate()
{
    transform().SetPosition(GetScreenPosition(_targetPosition));
}

} // namespace Vantrel::UI
