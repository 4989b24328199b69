/*
 * Binds the shared tab behaviour of GroupRunnerTabUI to invites by overriding where the count and
 * rows come from and which event stands for a refresh.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "ui/lobby/GroupRunnerTabUI.h"

namespace Vantrel::UI::Lobby
{

// The friends screen's tab of party invites received: their count and their rows.
class GroupRunnerInviteUI final : public Platform::Cloneable<GroupRunnerInviteUI, GroupRunnerTabUI>
{
public:
    GroupRunnerInviteUI() = default;
    GroupRunnerInviteUI(const GroupRunnerInviteUI&) = default;

protected:
    int Count() const override;
    std::optional<GroupRunnerManager::Rows> Rows() const override;
    // AsyncInvitesData in the manager raises this event once it has refilled the invites.
    UI::GroupRunnerEvent::E RefreshEvent() const override { return UI::GroupRunnerEvent::E::AsyncInvite; }

private:
    // The bound members come from the base; GroupRunnerMainUI binds the same ones to its own
    // names.
    VANTREL_FIELD_NAMED(GroupRunnerInviteUI, _toggle, "groupInviteToggle");
    VANTREL_FIELD_NAMED(GroupRunnerInviteUI, _count, "groupInviteCount");
    VANTREL_FIELD_NAMED(GroupRunnerInviteUI, _panel, "groupInviteTab");
    VANTREL_FIELD_NAMED(GroupRunnerInviteUI, _tabGroup, "tabGroup");
    VANTREL_FIELD_NAMED(GroupRunnerInviteUI, _list, "groupInviteScroll");
};

} // namespace Vantrel::UI::Lobby
