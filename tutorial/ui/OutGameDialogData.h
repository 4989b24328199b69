#pragma once

#include "framework/ui/UILayer.h"
#include "tutorial/ui/IOutGameDialogData.h"

#include <string>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// A dialog pointing at the element at a child path below a screen layer's root.
class OutGameDialogData final : public IOutGameDialogData
{
public:
    static constexpr const char* kLogTag = "OutGameDialogData";

    Core::UILayerType targetLayer = Core::UILayerType::Center;
    std::string uiPath;
    DialogDirection direction = DialogDirection::Top;
    Platform::Vector2 relativePosition{};
    std::vector<std::string> dialogKeys;
    BlockRaycastType blockRaycast = BlockRaycastType::Block;
    bool finishImmediatelyOnLastLog = false;

    // Null, with a warning naming the layer and path, when nothing is there.
    Platform::GameObject* GetUIElement() const override;
    const std::vector<std::string>& DialogKeys() const override { return dialogKeys; }
    BlockRaycastType BlockRaycast() const override { return blockRaycast; }
    bool FinishImmediatelyOnLastLog() const override { return finishImmediatelyOnLastLog; }
    DialogDirection Direction() const override { return direction; }
    Platform::Vector2 RelativePosition() const override { return relativePosition; }
    Platform::Transform* GetTargetLayer() const override;
};

} // namespace Vantrel::UI::Tutorial
