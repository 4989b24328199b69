/*
 * Reads the invite tab's number and rows live from the party manager, so the tab keeps no copy.
 */
#include "ui/lobby/GroupRunnerInviteUI.h"

namespace Vantrel::UI::Lobby
{

int GroupRunnerInviteUI::Count() const
{
    return GroupRunnerManager::Instance().GetInviteCount();
}

std::optional<GroupRunnerManager::Rows> GroupRunnerInviteUI::Rows() const
{
    return GroupRunnerManager::Instance().GetInvitesData();
}

} // namespace Vantrel::UI::Lobby
