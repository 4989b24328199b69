#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AnnouncementOpener.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vantrel::UI
{

// The common notice: a message and one close button, with an optional action run once when the notice
// closes. A cached overlay screen; any code opens it through the static openers (or the framework's
// AnnouncementPopup, which it serves while it lives). After each opening the close button stays disabled
// for _buttonEnableTime seconds of game time; the opener's task ends then, closed or not.
class AnnouncementUI final : public Platform::Cloneable<AnnouncementUI>, public Core::IBaseUI
{
public:
    using Action = std::function<void()>;

    static constexpr const char* kOpenState = "OpenUI";
    static constexpr const char* kMaintenanceText = "Server is under maintenance. Please try again later.";

    AnnouncementUI() = default;
    AnnouncementUI(const AnnouncementUI& other);

    // ---- the static openers
    // Opens the notice of the current scene's screen manager with the message; a scene without the notice
    // shows nothing, never runs the action and returns a completed task.
    static Platform::Task<void> Open(const std::string& message, Action onCloseCallback = {});
    // The same, in the default font (for messages shown before the localized fonts are loaded).
    static Platform::Task<void> OpenDefaultFont(const std::string& message, Action onCloseCallback = {});
    // Close actions of fatal notices: both quit the application.
    static void AppShutdown();
    static void OnServerError();

    // ---- the screen
    using Core::IBaseUI::OnOpen;
    Platform::Task<void> OnOpen(const std::string& message, Action onCloseCallback);
    Platform::Task<void> OnOpenDefaultFont(const std::string& message, Action onCloseCallback);
    // The maintenance notice: the localized server announcement, without an action.
    Platform::Task<void> OnOpenMaintenance();
    // The close button.
    void OnClickClose();

    bool IsCache() const override { return true; }
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Hangs under the layer, hidden until opened.
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    // Runs the stored action once and forgets it.
    void OnClose() override;

    float ButtonEnableTime() const { return _buttonEnableTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> Show(Platform::Text* text, const std::string& message, Action onCloseCallback);
    // Waits the enable time, then makes the close button pressable unless a later opening took over.
    static Platform::Task<void> EnableCloseButtonLater(Platform::Ref<AnnouncementUI> self, float seconds,
                                                       std::uint64_t opening);

    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(AnnouncementUI, _animator);
    Platform::Ref<Platform::RectTransform> _rectTransform;
    VANTREL_FIELD(AnnouncementUI, _rectTransform);
    float _buttonEnableTime = 1.0f;
    VANTREL_FIELD(AnnouncementUI, _buttonEnableTime);
    Platform::Ref<Platform::Button> _closeBtn;
    VANTREL_FIELD(AnnouncementUI, _closeBtn);
    Platform::Ref<Platform::Text> _messageTxt;
    VANTREL_FIELD(AnnouncementUI, _messageTxt);
    Platform::Ref<Platform::Text> _defaultMessageTxt;
    VANTREL_FIELD(AnnouncementUI, _defaultMessageTxt);

    Core::UILayerType _layerType = Core::UILayerType::Top;
    Action _onCloseCallback;
    std::uint64_t _openings = 0;
    Platform::UIEvent<>::ListenerId _closeListener = 0;
    AnnouncementOpener _opener;
    bool _servesSeams = false;
};

} // namespace Vantrel::UI
