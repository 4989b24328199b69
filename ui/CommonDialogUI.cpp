/*
 * Shows one question at a time in a dialog taken from the current UIManager. Open activates it and
 * hands text and actions to SetDialog; a button click takes its action out, closes the dialog and
 * runs the action last. Awake publishes _opener as the ICommonDialogUI instance, through which
 * other code reaches Open, and OnDestroy withdraws it.
 */
#include "ui/CommonDialogUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <utility>

namespace Vantrel::UI
{

// Copies the wired references and the layer; the copy's own Awake fills _rect and the listener
// ids.
CommonDialogUI::CommonDialogUI(const CommonDialogUI& other)
    : Cloneable(other), Core::IBaseUI(other), _messageTxt(other._messageTxt), _btnConfirm(other._btnConfirm),
      _btnCancel(other._btnCancel), _layoutReBuilders(other._layoutReBuilders), _layerType(other._layerType)
{
}

void CommonDialogUI::Open(const std::string& message, Action onConfirm, Action onCancel)
{
    Core::UIManager* ui = Core::UIManager::Current();
    CommonDialogUI* dialog = ui != nullptr ? ui->OpenUI<CommonDialogUI>() : nullptr;
    if (dialog == nullptr)
    {
        Core::DebugPrint::LogWarning("CommonDialogUI", "no dialog in this scene; not shown: " + message);
        return;
    }
    // Activation must come before SetDialog, because OnEnable empties both actions and would wipe
    // ones stored earlier.
    if (!dialog->gameObject().ActiveSelf())
    {
        dialog->gameObject().SetActive(true);
    }
    dialog->SetDialog(message, std::move(onConfirm), std::move(onCancel));
}

void CommonDialogUI::Close()
{
    if (Core::UIManager* ui = Core::UIManager::Current())
    {
        ui->CloseUI<CommonDialogUI>();
    }
}

void CommonDialogUI::SetDialog(const std::string& message, Action onConfirm, Action onCancel)
{
    if (Platform::Text* text = _messageTxt.Get())
    {
        text->SetText(message);
    }
    // Both are replaced, even by empty ones, so a question never inherits an action from the one
    // before.
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    for (const Platform::Ref<Core::UILayoutGroupRebuild>& rebuilder : _layoutReBuilders)
    {
        if (Core::UILayoutGroupRebuild* layout = rebuilder.Get())
        {
            layout->Rebuild();
        }
    }
}

void CommonDialogUI::OnClickConfirm()
{
    // Held in a local, because the action may open the dialog again and overwrite the member while
    // it runs. The member is cleared by hand, since a moved-from std::function has no specified
    // content.
    Action confirm = std::move(_onConfirm);
    _onConfirm = {};
    Close();
    if (confirm)
    {
        confirm();
    }
}

void CommonDialogUI::OnClickCancel()
{
    Action cancel = std::move(_onCancel);
    _onCancel = {};
    Close();
    if (cancel)
    {
        cancel();
    }
}

void CommonDialogUI::Awake()
{
    _rect = Platform::Ref<Platform::RectTransform>(gameObject().GetComponent<Platform::RectTransform>());
    if (Platform::Button* confirm = _btnConfirm.Get())
    {
        _confirmListener = confirm->OnClick().AddListener([this] { OnClickConfirm(); });
    }
    if (Platform::Button* cancel = _btnCancel.Get())
    {
        _cancelListener = cancel->OnClick().AddListener([this] { OnClickCancel(); });
    }
    ICommonDialogUI::SetInstance(&_opener);
}

void CommonDialogUI::OnEnable()
{
    // Drops what the last showing left, such as the action of the button that was not pressed.
    _onConfirm = {};
    _onCancel = {};
    if (Platform::RectTransform* rect = _rect.Get())
    {
        // Anchors at (0, 0) and (1, 1) with zero offsets stretch the dialog over its whole parent:
        // 1920 by 1080 in a parent of that size.
        rect->SetAnchorMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Platform::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
        Platform::Vector3 local = rect->LocalPosition();
        local.z = -800.0f;
        rect->SetLocalPosition(local);
    }
}

void CommonDialogUI::OnDisable()
{
    if (Platform::Text* text = _messageTxt.Get())
    {
        // Keeps the old question from showing when the dialog is next enabled.
        text->SetText("");
    }
}

void CommonDialogUI::OnDestroy()
{
    if (Platform::Button* confirm = _btnConfirm.Get(); confirm != nullptr && _confirmListener != 0)
    {
        confirm->OnClick().RemoveListener(_confirmListener);
    }
    if (Platform::Button* cancel = _btnCancel.Get(); cancel != nullptr && _cancelListener != 0)
    {
        cancel->OnClick().RemoveListener(_cancelListener);
    }
    // Withdraws only its own opener; one that another dialog has set meanwhile stays.
    if (ICommonDialogUI::Instance() == &_opener)
    {
        ICommonDialogUI::SetInstance(nullptr);
    }
}

void CommonDialogUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

} // namespace Vantrel::UI
