#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GroupRunnerType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// The pop-up that announces a new party invite or friend request: the sender's tag and a line saying which,
// with a confirm and a cancel button, closing by itself after its stay time. Confirming a request accepts it
// (the toast closes first); confirming an invite closes every screen and accepts it; cancelling closes the
// toast and declines. A later announcement while it is shown replaces its texts and starts a further timer
// (the earlier one still closes it when it ends).
class GroupRunnerToastUI final : public Platform::Cloneable<GroupRunnerToastUI>, public Core::IBaseUI
{
public:
    using Action = std::function<void()>;

    static constexpr const char* kInviteMessageKey = "group_invite_message_key";
    static constexpr const char* kRequestMessageKey = "group_request_message_key";

    GroupRunnerToastUI() = default;
    GroupRunnerToastUI(const GroupRunnerToastUI& other);

    // Opens the toast of the current screen manager and fills it; nothing when the scene has no toast.
    static void Open(GroupRunnerType groupType, const std::string& groupTag, const std::string& groupRoom,
                     Action onConfirm = {}, Action onCancel = {});
    // Fills the toast and starts its timer.
    void SetPopup(GroupRunnerType groupType, const std::string& groupTag, const std::string& groupRoom,
                  Action onConfirm, Action onCancel);

    void OnClickConfirm();
    void OnClickCancel();

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Stops the current timer, so it does not close the toast again.
    void OnClose() override;

    // Where the confirm and cancel events go; none: not sent.
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    float MaintainTime() const { return _groupMaintainTime; }
    GroupRunnerType ToastType() const { return _groupToastType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> CloseLater();
    void Log(const char* event) const;
    static void CloseToast();

    Platform::Ref<Platform::Text> _groupRunner;
    VANTREL_FIELD(GroupRunnerToastUI, _groupRunner);
    Platform::Ref<Platform::Text> _groupLabel;
    VANTREL_FIELD(GroupRunnerToastUI, _groupLabel);
    Platform::Ref<Platform::Button> _groupConfirm;
    VANTREL_FIELD(GroupRunnerToastUI, _groupConfirm);
    Platform::Ref<Platform::Button> _groupCancel;
    VANTREL_FIELD(GroupRunnerToastUI, _groupCancel);
    float _groupMaintainTime = 5.0f;
    VANTREL_FIELD(GroupRunnerToastUI, _groupMaintainTime);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;

    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Action _onConfirm;
    Action _onCancel;
    GroupRunnerType _groupToastType = GroupRunnerType::None;
    std::string _groupRunnerTag;
    std::string _groupRunnerRoom;
    std::string _groupInviteMessage;
    std::string _groupRequestMessage;
    Platform::UIEvent<>::ListenerId _confirmListener{};
    Platform::UIEvent<>::ListenerId _cancelListener{};
};

} // namespace Vantrel::UI::Lobby
