// The path tool: a moving platform's path edited as nodes on the grid.
#include "editor/UserLevelEditorController.h"

#include <variant>

namespace Vantrel::Engine::UserLevelEditor
{

// Loads the path tool from the moving platform's preview record. No such record gives an empty
// path, while a platform without nodes gets one: a platform at (3, 2) starts with the path {(3,
// 2)}.
void UserLevelEditorController::LayOutPreviewPath()
{
    const AnyLevelSave* preview = PreviewRecord(InteractionType::MovingPlatform);
    const auto* platform = preview != nullptr ? std::get_if<MovingPlatformLevelSave>(preview) : nullptr;
    if (platform == nullptr)
    {
        _pathEditor.SetPath({});
        return;
    }
    // The path starts at the platform's own cell.
    _pathEditor.SetPath(platform->PathInfos.empty() ? std::vector<Platform::Vector2Int>{platform->Grid}
                                                    : platform->PathInfos);
}

void UserLevelEditorController::HandlePathEditorControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    // Nodes change on the press alone; drags and releases pass without effect.
    if (mode != UserEditorInputMode::TouchOn)
    {
        return;
    }
    _pathEditor.Touch(GetGridOnScreenPosition(position));
}

void UserLevelEditorController::ExitPathMode()
{
    SetEditorMode(UserLevelEditorMode::Interaction);
    std::vector<Platform::Vector2Int> path = _pathEditor.TakePath();
    // The path has been taken from the tool by now, so leaving with another kind chosen drops it.
    if (_interactionType != InteractionType::MovingPlatform)
    {
        return;
    }
    if (const AnyLevelSave* preview = PreviewRecord(InteractionType::MovingPlatform))
    {
        // Edits a copy, so the platform's other values go back as they were.
        MovingPlatformLevelSave platform = std::get<MovingPlatformLevelSave>(*preview);
        platform.PathInfos = std::move(path);
        SetPreviewRecord(platform);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
