#pragma once

#include "framework/ui/IBaseUI.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"

#include <memory>
#include <utility>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// The party screen: the friend rows with their invite buttons, and an add button that leads to the friends
// screen. Opening it refreshes the friends and fills the list once they are in; closing first leaves the
// list as it was. It closes when another screen opens over it, and follows every friend refresh.
class GroupRunnerPartyUI final : public Platform::Cloneable<GroupRunnerPartyUI>,
                                 public Core::IBaseUI,
                                 public Platform::EventListener<UI::GroupRunnerEvent>
{
public:
    GroupRunnerPartyUI() = default;
    GroupRunnerPartyUI(const GroupRunnerPartyUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void BeforeOtherUIOpen() override;
    void OnClose() override;
    void OnEvent(const UI::GroupRunnerEvent& event) override;

    void UpdateData();
    void RefreshUI();
    void OnClickClose();
    void OnClickAdd();

    // The screen's widgets (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(Platform::Button* close, Platform::Button* add, Core::UI::VTScrollListUIBase* list);
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }
    // True while an open waits for the friend refresh.
    bool IsWaiting() const { return _completionSource != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Ends an open the refreshes finished: completes its close signal, so the wait watching it ends, and
    // forgets it.
    void ForgetOpen(const std::shared_ptr<Platform::TaskCompletionSource<void>>& source);
    Platform::Ref<Platform::Button> _groupPartyClose;
    VANTREL_FIELD(GroupRunnerPartyUI, _groupPartyClose);
    Platform::Ref<Platform::Button> _groupPartyAdd;
    VANTREL_FIELD(GroupRunnerPartyUI, _groupPartyAdd);
    Platform::Ref<Core::UI::VTScrollListUIBase> _groupPartyScroll;
    VANTREL_FIELD(GroupRunnerPartyUI, _groupPartyScroll);
    Core::UILayerType _layerType = Core::UILayerType::Center;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;

    std::shared_ptr<Platform::TaskCompletionSource<void>> _completionSource;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _addListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
