#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/GroupRunnerType.h"

#include <memory>

namespace Vantrel::UI::Lobby
{

// The friends screen: tabs of friends and search, party invites and friend requests. Opening it refreshes
// the top frame and the three lists together; the open ends when they are all in or when the screen closes
// first (the tabs fill themselves from the refresh events).
class GroupRunnerUI final : public Platform::Cloneable<GroupRunnerUI>, public Core::IBaseUI
{
public:
    GroupRunnerUI() = default;
    GroupRunnerUI(const GroupRunnerUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    // Normal: the friends tab goes on and reloads; other kinds change nothing.
    void SetChoiceToggle(GroupRunnerType type);

    // True while an open waits for its refreshes.
    bool IsWaiting() const { return _completionSource != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Ends an open the refreshes finished: completes its close signal, so the wait watching it ends, and
    // forgets it.
    void ForgetOpen(const std::shared_ptr<Platform::TaskCompletionSource<void>>& source);
    Platform::Ref<Platform::Button> _groupClose;
    VANTREL_FIELD(GroupRunnerUI, _groupClose);
    Platform::Ref<Platform::Toggle> _groupMainToggle;
    VANTREL_FIELD(GroupRunnerUI, _groupMainToggle);
    Core::UILayerType _layerType = Core::UILayerType::Center;

    std::shared_ptr<Platform::TaskCompletionSource<void>> _completionSource;
    Platform::UIEvent<>::ListenerId _closeListener{};
};

} // namespace Vantrel::UI::Lobby
