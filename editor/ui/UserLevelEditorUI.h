#pragma once

#include "editor/UserLevelEditorController.h"
#include "editor/kinds/AnyLevelSave.h"
#include "editor/ui/InteractionDetailPanel.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's HUD over the level editor scene, as far as its property panel goes: the panel is handed the
// record to edit through it, and every edit and every button of the panel becomes one call on the editor
// controller. The HUD holds no level data.
class UserLevelEditorUI final : public Platform::Cloneable<UserLevelEditorUI>
{
public:
    UserLevelEditorUI() = default;
    UserLevelEditorUI(const UserLevelEditorUI& other);

    // The controller the HUD speaks to; when none is given, the scene's editor controller is taken at start.
    void SetController(UserLevelEditorController* controller) { _controller = controller; }
    UserLevelEditorController* Controller() const { return _controller; }
    InteractionDetailPanel* DetailPanel() const { return _interactionDetailPanel.Get(); }

    // Passed on unchanged to the property panel: the controller's own record (null for none) and the length
    // correction of a refused step.
    void SetTargetLevelSave(AnyLevelSave* levelSave, std::int32_t cancelLength);

    // The property panel's edits and buttons.
    void ConfirmInteractionPlacement();
    void OnDuplicateClicked();
    void OnPathModeClicked();
    void OnTriggerModeClicked();
    void OnClearTriggerClicked();

protected:
    void Start() override;

private:
    Platform::Ref<InteractionDetailPanel> _interactionDetailPanel;
    VANTREL_FIELD(UserLevelEditorUI, _interactionDetailPanel);

    UserLevelEditorController* _controller = nullptr;
};

} // namespace Vantrel::Engine::UserLevelEditor
