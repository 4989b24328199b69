#pragma once

#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI::Lobby
{

// The lobby's two counter badges: the friends online (any presence but offline) after a friend refresh,
// and the pending invites and friend requests together after either refresh. Listens while enabled.
class GroupRunnerAlarmUI final : public Platform::Cloneable<GroupRunnerAlarmUI>,
                                 public Platform::EventListener<UI::GroupRunnerEvent>
{
public:
    GroupRunnerAlarmUI() = default;
    GroupRunnerAlarmUI(const GroupRunnerAlarmUI& other)
        : Cloneable(other), Platform::EventListener<UI::GroupRunnerEvent>(), _groupCount(other._groupCount),
          _groupAlarm(other._groupAlarm)
    {
    }

    void OnEvent(const UI::GroupRunnerEvent& event) override;

    // The two badge texts (the prefab sets them; a layout made in code may too).
    void SetTexts(Platform::Text* onlineCount, Platform::Text* pendingCount)
    {
        _groupCount = Platform::Ref<Platform::Text>(onlineCount);
        _groupAlarm = Platform::Ref<Platform::Text>(pendingCount);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Text> _groupCount;
    VANTREL_FIELD(GroupRunnerAlarmUI, _groupCount);
    Platform::Ref<Platform::Text> _groupAlarm;
    VANTREL_FIELD(GroupRunnerAlarmUI, _groupAlarm);
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
