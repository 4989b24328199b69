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

// A row of the friend requests tab: the requester's name line, accepted or declined with its two buttons
// (an acceptance reloads the friends as well); the row hides itself once answered.
class GroupRunnerRequestSlotUI final : public Core::UI::VTScrollSlotUIBase<GroupRunnerData>
{
public:
    // The row's size in its list (the prefab gives it).
    void SetSlotSize(Platform::Vector2 size) { SetPreferredSize(size); }
    VANTREL_SETTER_FIELD(GroupRunnerRequestSlotUI, "slotSize", SetSlotSize);
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI();
    Platform::Task<void> OnClickConfirm();
    Platform::Task<void> OnClickCancel();

    // The row's widgets (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(Platform::Text* name, Platform::Button* confirm, Platform::Button* cancel);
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
    VANTREL_FIELD(GroupRunnerRequestSlotUI, _groupSlotName);
    std::string _groupNameColor = "#FFFFFF";
    VANTREL_FIELD(GroupRunnerRequestSlotUI, _groupNameColor);
    std::string _groupCodeColor = "#FFCC00";
    VANTREL_FIELD(GroupRunnerRequestSlotUI, _groupCodeColor);
    Platform::Ref<Platform::Button> _groupSlotConfirm;
    VANTREL_FIELD(GroupRunnerRequestSlotUI, _groupSlotConfirm);
    Platform::Ref<Platform::Button> _groupSlotCancel;
    VANTREL_FIELD(GroupRunnerRequestSlotUI, _groupSlotCancel);

    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    GroupRunnerAnswerButtons _buttons;
};

} // namespace Vantrel::UI::Lobby
