/*
 * Declares a small screen that holds one button and its layer, and no state of the course.
 */
#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Vantrel::UI::Tutorial
{

// The in-game control course's skip button, over the race: asks first, then skips the course.
class InGameTutorialSkipButtonUI final : public Platform::Cloneable<InGameTutorialSkipButtonUI>,
                                         public Core::IBaseUI
{
public:
    InGameTutorialSkipButtonUI() = default;
    // Copies the button reference and the layer but not the click listener, which is added in
    // Awake.
    InGameTutorialSkipButtonUI(const InGameTutorialSkipButtonUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    // Only opens the question, so the course goes on until the player confirms.
    void OnClickSkip();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // May be unset; Awake and OnDestroy then skip the listener work.
    Platform::Ref<Platform::Button> _btnSkip;
    VANTREL_FIELD(InGameTutorialSkipButtonUI, _btnSkip);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD(InGameTutorialSkipButtonUI, _layerType);
};

} // namespace Vantrel::UI::Tutorial
