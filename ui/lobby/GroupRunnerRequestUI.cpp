/*
 * Answers the base tab's calls for count and rows from the party manager, keeping nothing itself.
 */
#include "ui/lobby/GroupRunnerRequestUI.h"

namespace Vantrel::UI::Lobby
{

int GroupRunnerRequestUI::Count() const
{
    return GroupRunnerManager::Instance().GetRequestCount();
}

std::optional<GroupRunnerManager::Rows> GroupRunnerRequestUI::Rows() const
{
    return GroupRunnerManager::Instance().GetRequestsData();
}

} // namespace Vantrel::UI::Lobby
