#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

#include <deque>
#include <string>

namespace Vantrel::UI::Lobby
{

// A short message strip: queued messages are shown one after another, one second of game time each, in the
// order they came; when the queue has run empty the strip closes. Messages queued during a run join it.
// Callers open the strip through the screen manager, then queue their message.
class GroupRunnerAlertUI final : public Platform::Cloneable<GroupRunnerAlertUI>, public Core::IBaseUI
{
public:
    static constexpr float kMessageSeconds = 1.0f;

    GroupRunnerAlertUI() = default;
    GroupRunnerAlertUI(const GroupRunnerAlertUI& other);

    // Queues the message and starts a run unless one is in progress.
    void SetAlert(const std::string& message);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    bool AlertEnable() const { return _groupAlertEnable; }
    std::size_t QueuedMessages() const { return _groupAlertMessages.size(); }
    const Platform::Task<void>& Run() const { return _run; }

protected:
    void Awake() override;

private:
    Platform::Task<void> ShowAlerts();

    Platform::Ref<Platform::Text> _groupAlert;
    VANTREL_FIELD(GroupRunnerAlertUI, _groupAlert);
    Core::UILayerType _layerType = Core::UILayerType::Top;

    bool _groupAlertEnable = false;
    std::deque<std::string> _groupAlertMessages;
    Platform::Task<void> _run;
};

} // namespace Vantrel::UI::Lobby
