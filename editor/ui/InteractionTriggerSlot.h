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

// The property row of a windmill's trigger buttons: set enters the trigger tool, clear drops the link; each
// then offers the other. It holds no value; its presses go to the HUD.
class InteractionTriggerSlot final
    : public Platform::Cloneable<InteractionTriggerSlot, InteractionDetailSlotBase>
{
public:
    InteractionTriggerSlot() = default;
    InteractionTriggerSlot(const InteractionTriggerSlot& other);

    void OnSetTriggerClicked();
    void OnClearTriggerClicked();
    // Shows the clear button when the windmill has a trigger, the set button otherwise.
    void SetHasTrigger(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The HUD the row sits in.
    UserLevelEditorUI* EditorUI() const;
    Platform::Ref<Platform::Button> _btnSetTrigger;
    VANTREL_FIELD(InteractionTriggerSlot, _btnSetTrigger);
    Platform::Ref<Platform::Button> _btnClearTrigger;
    VANTREL_FIELD(InteractionTriggerSlot, _btnClearTrigger);
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _btnSetTriggerListener{};
    Platform::UIEvent<>::ListenerId _btnClearTriggerListener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
