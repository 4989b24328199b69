/*
 * Applies the computed bar geometry to the fill, marker and text objects, each of which may be
 * absent. Awake supplies the insets that SetBar's width depends on; until it has run they stay 0.
 */
#include "ui/rewards/LevelProgressBarUI.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Rewards
{

void LevelProgressBarUI::Awake()
{
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&gameObject().Transform()))
    {
        _geometry.paddingLeft = rect->OffsetMin().x;
        // A right edge inside the parent's has a negative offset, so -12 becomes an inset of 12.
        _geometry.paddingRight = -rect->OffsetMax().x;
    }
}

void LevelProgressBarUI::SetBar(const ILevelReward& levelReward)
{
    const LevelProgressBarGeometry::Drawing drawing = _geometry.Draw(levelReward);
    if (Platform::ProgressBar* bar = _progressBar.Get())
    {
        bar->SetValue(drawing.fill);
    }
    if (Platform::RectTransform* handle = _currentExpHandle.Get())
    {
        // Only x follows the fill; the marker keeps its own height.
        handle->SetAnchoredPosition(Platform::Vector2(drawing.handleX, handle->AnchoredPosition().y));
    }
    if (Platform::Text* text = _textCurrentExp.Get())
    {
        text->SetText(drawing.expText);
    }
}

} // namespace Vantrel::UI::Rewards
