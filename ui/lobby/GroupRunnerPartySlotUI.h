#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GroupRunnerData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// A friend's row on the party screen: name, code, presence and an invite button. An invite that went out
// holds the row for the resend time (real time since start-up): a tap within it sends nothing and, once per
// whole second left, shows the wait in the party's message strip. Nothing happens for a friend offline or
// already in the player's party.
class GroupRunnerPartySlotUI final : public Core::UI::VTScrollSlotUIBase<GroupRunnerData>
{
public:
    static constexpr const char* kTimeMessageKey = "group_party_time_key";

    // The row's size in its list (the prefab gives it).
    void SetSlotSize(Platform::Vector2 size) { SetPreferredSize(size); }
    VANTREL_SETTER_FIELD(GroupRunnerPartySlotUI, "slotSize", SetSlotSize);
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI();
    Platform::Task<void> OnClickInvite();
    // In a party, and the row's friend is in its room.
    bool IsSameGroup() const;

    // The row's widgets and values (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(Platform::Text* name, Platform::Text* code, Platform::Text* status,
                    Platform::Button* invite);
    void SetResendTime(float seconds) { _groupResendTime = seconds; }
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    const GroupRunnerData* Data() const { return SlotData().get(); }
    std::int32_t ElapsedTime() const { return _runnerElapsedTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> ResendWait(std::shared_ptr<GroupRunnerData> data);

    Platform::Ref<Platform::Text> _groupSlotName;
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupSlotName);
    Platform::Ref<Platform::Text> _groupSlotCode;
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupSlotCode);
    Platform::Ref<Platform::Text> _groupSlotStatus;
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupSlotStatus);
    std::string _groupEnableColor = "#7CFC00";
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupEnableColor);
    std::string _groupDisableColor = "#9A9A9A";
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupDisableColor);
    Platform::Ref<Platform::Button> _groupSlotInvite;
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupSlotInvite);
    float _groupResendTime = 10.0f;
    VANTREL_FIELD(GroupRunnerPartySlotUI, _groupResendTime);

    std::shared_ptr<Platform::CancellationTokenSource> _runnerCancellationToken;
    double _runnerStartTime = 0.0;
    std::int32_t _runnerElapsedTime = 0;
    std::int32_t _runnerSendTime = 0;
    std::string _runnerTimeMessage;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    Platform::UIEvent<>::ListenerId _inviteListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
