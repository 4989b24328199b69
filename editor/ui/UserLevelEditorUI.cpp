#include "editor/ui/UserLevelEditorUI.h"

#include "editor/UserLevelEditorBehaviour.h"
#include "editor/ui/InteractionDetailPanel.h"
#include "platform/engine/Object.h"

namespace Vantrel::Engine::UserLevelEditor
{

UserLevelEditorUI::UserLevelEditorUI(const UserLevelEditorUI& other)
    : Cloneable(other), _interactionDetailPanel(other._interactionDetailPanel)
{
}

void UserLevelEditorUI::Start()
{
    if (_controller != nullptr)
    {
        return;
    }
    if (auto* scene = Platform::Object::FindObjectOfType<UserLevelEditorBehaviour>())
    {
        _controller = scene->Controller();
    }
}

void UserLevelEditorUI::SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength)
{
    if (InteractionDetailPanel* panel = _interactionDetailPanel.Get())
    {
        panel->SetTargetLevelSave(levelSave, cancelLength);
    }
}

void UserLevelEditorUI::ConfirmInteractionPlacement()
{
    if (_controller != nullptr)
    {
        _controller->ConfirmInteractionPlacement();
    }
}

void UserLevelEditorUI::OnDuplicateClicked()
{
    if (_controller != nullptr)
    {
        _controller->DuplicateInteraction();
    }
}

void UserLevelEditorUI::OnPathModeClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Path);
    }
}

void UserLevelEditorUI::OnTriggerModeClicked()
{
    if (_controller != nullptr)
    {
        _controller->SetEditorMode(UserLevelEditorMode::Trigger);
    }
}

void UserLevelEditorUI::OnClearTriggerClicked()
{
    if (_controller != nullptr)
    {
        _controller->ClearSelectedReceiverTrigger();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
