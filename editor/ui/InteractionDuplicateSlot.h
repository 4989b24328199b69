#pragma once

#include "editor/ui/InteractionDetailSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorUI;

// The property row of the checkpoint's duplicate button: a copy of the selected checkpoint one cell to its
// right. It holds no value; its presses go to the HUD.
class InteractionDuplicateSlot final
    : public Platform::Cloneable<InteractionDuplicateSlot, InteractionDetailSlotBase>
{
public:
    InteractionDuplicateSlot() = default;
    InteractionDuplicateSlot(const InteractionDuplicateSlot& other);

    void OnDuplicateClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The HUD the row sits in.
    UserLevelEditorUI* EditorUI() const;
    Platform::Ref<Platform::Button> _btnDuplicate;
    VANTREL_FIELD(InteractionDuplicateSlot, _btnDuplicate);
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _btnDuplicateListener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
