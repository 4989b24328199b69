#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Text.h"
#include "tutorial/ui/IDialogData.h"
#include "tutorial/ui/ITutorialUIOf.h"

#include <cstddef>

namespace Vantrel::UI::Tutorial
{

// The in-game control course's instructions: one line at a time, the next on a tap anywhere, an optional
// blocker over the game while they run, and the course's skip button. Reports to its command once the lines
// are done.
class InGameDialogUI final : public Platform::Cloneable<InGameDialogUI>,
                             public Core::IBaseUI,
                             public ITutorialUIOf<IDialogData>,
                             public Platform::IPointerClickHandler
{
public:
    InGameDialogUI() = default;
    InGameDialogUI(const InGameDialogUI& other);

    void Initialize(Engine::Tutorial::UIControlCommand<IDialogData>& command) override;
    void ExecuteUI() override;
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    // One tap: the next line, or the end after the last (or on it, when the data says so).
    void OnClickDialog();
    // Asks whether to skip the course.
    void OnClickSkip();
    std::size_t DialogIndex() const { return _dialogIndex; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLine();
    void OnFinish();

    Platform::Ref<Platform::Text> _txtMessage;
    VANTREL_FIELD(InGameDialogUI, _txtMessage);
    Platform::Ref<Platform::Canvas> _blockRaycastCanvas;
    VANTREL_FIELD(InGameDialogUI, _blockRaycastCanvas);
    Platform::Ref<Platform::Button> _skipButton;
    VANTREL_FIELD(InGameDialogUI, _skipButton);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD(InGameDialogUI, _layerType);

    Engine::Tutorial::UIControlCommand<IDialogData>* _command = nullptr;
    const IDialogData* _dialogData = nullptr;
    std::size_t _dialogIndex = 0;
};

} // namespace Vantrel::UI::Tutorial
