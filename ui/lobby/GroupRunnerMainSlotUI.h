#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GroupRunnerData.h"

#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// A row of the friends tab: a friend (name line, presence, remove, and invite for one online outside the
// player's party) or a search result that is no friend (tag line and a friend request). A sent invite or
// request shows the send marker instead of its button; a failed invite takes it back.
class GroupRunnerMainSlotUI final : public Core::UI::VTScrollSlotUIBase<GroupRunnerData>
{
public:
    static constexpr const char* kRemoveMessageKey = "group_remove_message_key";

    struct Widgets
    {
        Platform::Text* name = nullptr;
        Platform::Text* status = nullptr;
        Platform::Text* tag = nullptr;
        Platform::Button* remove = nullptr;
        Platform::Button* request = nullptr;
        Platform::Button* invite = nullptr;
        Platform::Button* unInvite = nullptr;
        Platform::Button* send = nullptr;
    };

    // The row's size in its list (the prefab gives it).
    void SetSlotSize(Platform::Vector2 size) { SetPreferredSize(size); }
    VANTREL_SETTER_FIELD(GroupRunnerMainSlotUI, "slotSize", SetSlotSize);
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void RefreshUI();
    // In a party, and the row's player is in its room.
    bool IsSameGroup() const;

    Platform::Task<void> OnClickInvite();
    Platform::Task<void> OnClickRequest();
    // Asks for a confirmation first; the removal runs when it is given.
    void OnClickRemove();
    Platform::Task<void> Remove();

    // The row's widgets (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(const Widgets& widgets);
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }
    const GroupRunnerData* Data() const { return SlotData().get(); }
    const std::string& RemoveMessage() const { return _runnerRemoveMessage; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Log(const char* event) const;

    Platform::Ref<Platform::Text> _groupSlotName;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotName);
    std::string _groupNameColor = "#FFFFFF";
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupNameColor);
    std::string _groupCodeColor = "#FFCC00";
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupCodeColor);
    Platform::Ref<Platform::Text> _groupSlotStatus;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotStatus);
    std::string _groupEnableColor = "#7CFC00";
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupEnableColor);
    std::string _groupDisableColor = "#9A9A9A";
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupDisableColor);
    Platform::Ref<Platform::Text> _groupSlotTag;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotTag);
    Platform::Ref<Platform::Button> _groupSlotRemove;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotRemove);
    Platform::Ref<Platform::Button> _groupSlotRequest;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotRequest);
    Platform::Ref<Platform::Button> _groupSlotInvite;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotInvite);
    Platform::Ref<Platform::Button> _groupSlotUnInvite;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotUnInvite);
    Platform::Ref<Platform::Button> _groupSlotSend;
    VANTREL_FIELD(GroupRunnerMainSlotUI, _groupSlotSend);

    std::string _runnerRemoveMessage;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    Platform::UIEvent<>::ListenerId _removeListener{};
    Platform::UIEvent<>::ListenerId _requestListener{};
    Platform::UIEvent<>::ListenerId _inviteListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
