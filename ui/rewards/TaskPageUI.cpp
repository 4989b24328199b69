/*
 * Ties a page's visibility to its game object, so a hidden parent also makes Activate false.
 */
#include "ui/rewards/TaskPageUI.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Lobby
{

bool TaskPageUI::Activate() const
{
    return gameObject().ActiveInHierarchy();
}

void TaskPageUI::SetActivate(bool shown)
{
    gameObject().SetActive(shown);
}

} // namespace Vantrel::UI::Lobby
