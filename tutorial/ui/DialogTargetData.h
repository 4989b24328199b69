/*
 * Bundles the settings of one dialog as plain fields for its owner to fill in, and serves them
 * through the getters of IOutGameDialogData. The element isn't stored: the target is asked for it
 * on each call, so the answer can change as the screen does.
 */
#pragma once

#include "framework/ui/UILayer.h"
#include "tutorial/ui/IOutGameDialogData.h"
#include "tutorial/ui/UITarget.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// A dialog pointing at the element a screen target finds.
class DialogTargetData final : public IOutGameDialogData
{
public:
    // May be null, in which case GetUIElement finds no element.
    std::shared_ptr<const UITarget> target;
    Core::UILayerType layer = Core::UILayerType::Center;
    DialogDirection direction = DialogDirection::Top;
    Platform::Vector2 relativePosition{};
    std::vector<std::string> dialogKeys;
    BlockRaycastType blockRaycast = BlockRaycastType::Block;
    bool finishImmediatelyOnLastLog = false;

    Platform::GameObject* GetUIElement() const override
    {
        return target != nullptr ? target->GetUIElement() : nullptr;
    }
    // Refers to the field itself, so it must not be used after this object is gone.
    const std::vector<std::string>& DialogKeys() const override { return dialogKeys; }
    BlockRaycastType BlockRaycast() const override { return blockRaycast; }
    bool FinishImmediatelyOnLastLog() const override { return finishImmediatelyOnLastLog; }
    DialogDirection Direction() const override { return direction; }
    Platform::Vector2 RelativePosition() const override { return relativePosition; }
    Platform::Transform* GetTargetLayer() const override;
};

} // namespace Vantrel::UI::Tutorial
