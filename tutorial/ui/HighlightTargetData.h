/*
 * Supplies the highlight mask's data from a shared screen target: the element and the effect's
 * position are asked of the target on each call, while the other values are plain fields.
 */
#pragma once

#include "tutorial/ui/IHighlightUIData.h"
#include "tutorial/ui/UITarget.h"

#include <memory>

namespace Vantrel::UI::Tutorial
{

// A highlight of the element a screen target finds, its effect at the target's centre.
class HighlightTargetData final : public IHighlightUIData
{
public:
    std::shared_ptr<const UITarget> target;
    HighlightEndType highlightEndType = HighlightEndType::Immediately;
    bool useDim = true;
    // This and the interval start at zero, where HighlightUIData starts at 50 and 0.8.
    float EffectScale = 0.0f;
    float FlickerInterval = 0.0f;

    Platform::GameObject* GetUIElement() const override
    {
        return target != nullptr ? target->GetUIElement() : nullptr;
    }
    HighlightEndType EndType() const override { return highlightEndType; }
    bool UseDim() const override { return useDim; }
    HighlightEffectData GetHighlightEffectData() const override
    {
        // With no target the position is a default vector, matching the null element above.
        return {target != nullptr ? target->GetCenterPosition() : Platform::Vector2{}, EffectScale,
                FlickerInterval};
    }
};

} // namespace Vantrel::UI::Tutorial
