/*
 * Binds the general tab to the friend requests by supplying their data, their refresh event and
 * their prefab field names.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "ui/lobby/GroupRunnerTabUI.h"

namespace Vantrel::UI::Lobby
{

// The friends screen's tab of friend requests received: their count and their rows.
class GroupRunnerRequestUI final : public Platform::Cloneable<GroupRunnerRequestUI, GroupRunnerTabUI>
{
public:
    GroupRunnerRequestUI() = default;
    GroupRunnerRequestUI(const GroupRunnerRequestUI&) = default;

protected:
    int Count() const override;
    std::optional<GroupRunnerManager::Rows> Rows() const override;
    // The base's OnEvent compares incoming events with this value, so other event types do not
    // reload the tab.
    UI::GroupRunnerEvent::E RefreshEvent() const override { return UI::GroupRunnerEvent::E::AsyncRequest; }

private:
    // These members live in the base tab; naming them here lets this tab use prefab names of its
    // own.
    VANTREL_FIELD_NAMED(GroupRunnerRequestUI, _toggle, "groupRequestToggle");
    VANTREL_FIELD_NAMED(GroupRunnerRequestUI, _count, "groupRequestCount");
    VANTREL_FIELD_NAMED(GroupRunnerRequestUI, _panel, "groupRequestTab");
    VANTREL_FIELD_NAMED(GroupRunnerRequestUI, _tabGroup, "tabGroup");
    VANTREL_FIELD_NAMED(GroupRunnerRequestUI, _list, "groupRequestScroll");
};

} // namespace Vantrel::UI::Lobby
