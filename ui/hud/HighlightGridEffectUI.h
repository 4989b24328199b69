#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "ui/hud/EffectUIObject.h"

namespace Vantrel::UI
{

// The in-game tutorial's highlight of a block of grid cells: scaled to a quarter of the grid's size on each
// axis and kept at the screen point of its world place each frame.
class HighlightGridEffectUI final : public Platform::Cloneable<HighlightGridEffectUI, EffectUIObject>
{
public:
    static constexpr float GRID_SCALE_MODIFIER = 0.25f;

    HighlightGridEffectUI() = default;
    HighlightGridEffectUI(const HighlightGridEffectUI& other)
        : Cloneable(other), _highlightGrid(other._highlightGrid), _targetPosition(other._targetPosition)
    {
    }

    void HighlightAtPosition(const Platform::Vector2Int& highlightGrid,
                             const Platform::Vector3& worldPosition);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Platform::Vector2Int _highlightGrid{1, 1};
    Platform::Vector3 _targetPosition;
};

} // namespace Vantrel::UI
