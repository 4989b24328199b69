#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GroupRunnerAnswerButtons.h"
#include "ui/lobby/GroupRunnerData.h"

#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// A row of the party invites tab: the inviter's name line and the invite's state, accepted (the player joins
// that party) or declined (a party the player is in is left; nothing is answered) with its two buttons; the
// row hides itself once answered.
class GroupRunnerInviteSlotUI final : public Core::UI::VTScrollSlotUIBase<GroupRunnerData>
{
public:
    // The row's size in its list (the prefab gives it).
    void SetSlotSize(Platform::Vector2 size) { SetPreferredSize(size); }
    VANTREL_SETTER_FIELD(GroupRunnerInviteSlotUI, "slotSize", SetSlotSize);
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI();
    Platform::Task<void> OnClickConfirm();
    Platform::Task<void> OnClickCancel();

    // The row's widgets (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(Platform::Text* name, Platform::Text* status, Platform::Button* confirm,
                    Platform::Button* cancel);
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> Answer(bool accept);

    Platform::Ref<Platform::Text> _groupSlotName;
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupSlotName);
    std::string _groupNameColor = "#FFFFFF";
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupNameColor);
    std::string _groupCodeColor = "#FFCC00";
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupCodeColor);
    Platform::Ref<Platform::Text> _groupSlotStatus;
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupSlotStatus);
    std::string _groupEnableColor = "#7CFC00";
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupEnableColor);
    std::string _groupDisableColor = "#9A9A9A";
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupDisableColor);
    Platform::Ref<Platform::Button> _groupSlotConfirm;
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupSlotConfirm);
    Platform::Ref<Platform::Button> _groupSlotCancel;
    VANTREL_FIELD(GroupRunnerInviteSlotUI, _groupSlotCancel);

    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    GroupRunnerAnswerButtons _buttons;
};

} // namespace Vantrel::UI::Lobby
