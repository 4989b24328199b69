#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerClickHandler.h"

namespace Vantrel::UI::Tutorial
{

// The end of the in-game control course: its exit button, or a tap anywhere once the touch lock after the
// opening has passed, leaves the match for the lobby.
class InGameTutorialCompleteUI final : public Platform::Cloneable<InGameTutorialCompleteUI>,
                                       public Core::IBaseUI,
                                       public Platform::IPointerClickHandler
{
public:
    InGameTutorialCompleteUI() = default;
    InGameTutorialCompleteUI(const InGameTutorialCompleteUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    Platform::Task<void> OnOpen() override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    void OnClickExit();
    float TouchBlockInterval() const { return _touchBlockInterval; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _btnExit;
    VANTREL_FIELD(InGameTutorialCompleteUI, _btnExit);
    // Seconds of game time after the opening in which a tap does nothing.
    float _touchBlockInterval = 0.45f;
    VANTREL_FIELD(InGameTutorialCompleteUI, _touchBlockInterval);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD(InGameTutorialCompleteUI, _layerType);

    double _lastOpenedTime = 0.0;
};

} // namespace Vantrel::UI::Tutorial
