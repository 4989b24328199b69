#pragma once

#include "framework/ui/UILayer.h"
#include "tutorial/ui/IHighlightUIData.h"

#include <string>

namespace Vantrel::UI::Tutorial
{

// A highlight of the element at a child path below a screen layer's root.
class HighlightUIData final : public IHighlightUIData
{
public:
    static constexpr const char* kLogTag = "HighlightUIData";

    Core::UILayerType targetLayer = Core::UILayerType::Center;
    std::string uiPath;
    HighlightEndType highlightEndType = HighlightEndType::Immediately;
    bool useDim = true;
    Platform::Vector2 EffectRelativePosition{};
    float EffectScale = 50.0f;
    float FlickerInterval = 0.8f;

    // Null, with an error naming the layer and path, when nothing is there.
    Platform::GameObject* GetUIElement() const override;
    HighlightEndType EndType() const override { return highlightEndType; }
    bool UseDim() const override { return useDim; }
    HighlightEffectData GetHighlightEffectData() const override
    {
        return {EffectRelativePosition, EffectScale, FlickerInterval};
    }
};

} // namespace Vantrel::UI::Tutorial
