#pragma once

#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CommonDialogOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The common question: a message with a confirm and a cancel button, each with its own action. A cached
// overlay screen that starts hidden. A button closes the dialog before it runs its action, so the action may
// open the dialog again with a new question.
class CommonDialogUI final : public Platform::Cloneable<CommonDialogUI>, public Core::IBaseUI
{
public:
    using Action = std::function<void()>;

    CommonDialogUI() = default;
    CommonDialogUI(const CommonDialogUI& other);

    // Opens the dialog of the current scene's screen manager with the question and the two actions (either
    // may be empty). A scene without the dialog logs a warning and shows nothing.
    static void Open(const std::string& message, Action onConfirm, Action onCancel);
    static void Close();

    // Writes the question, stores the actions and lays the box out again around the new text.
    void SetDialog(const std::string& message, Action onConfirm, Action onCancel);
    void OnClickConfirm();
    void OnClickCancel();

    bool IsCache() const override { return true; }
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Hangs under the layer, hidden until opened.
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Text> _messageTxt;
    VANTREL_FIELD(CommonDialogUI, _messageTxt);
    Platform::Ref<Platform::Button> _btnConfirm;
    VANTREL_FIELD(CommonDialogUI, _btnConfirm);
    Platform::Ref<Platform::Button> _btnCancel;
    VANTREL_FIELD(CommonDialogUI, _btnCancel);
    std::vector<Platform::Ref<Core::UILayoutGroupRebuild>> _layoutReBuilders;
    VANTREL_FIELD(CommonDialogUI, _layoutReBuilders);

    Core::UILayerType _layerType = Core::UILayerType::Top;
    Platform::Ref<Platform::RectTransform> _rect;
    Action _onConfirm;
    Action _onCancel;
    Platform::UIEvent<>::ListenerId _confirmListener = 0;
    Platform::UIEvent<>::ListenerId _cancelListener = 0;
    CommonDialogOpener _opener;
};

} // namespace Vantrel::UI
