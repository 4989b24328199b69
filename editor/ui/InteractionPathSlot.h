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

// The property row of the button that enters the path tool. It holds no value; its presses go to the HUD.
class InteractionPathSlot final : public Platform::Cloneable<InteractionPathSlot, InteractionDetailSlotBase>
{
public:
    InteractionPathSlot() = default;
    InteractionPathSlot(const InteractionPathSlot& other);

    void OnPathModeClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The HUD the row sits in.
    UserLevelEditorUI* EditorUI() const;
    Platform::Ref<Platform::Button> _btnPathMode;
    VANTREL_FIELD(InteractionPathSlot, _btnPathMode);
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _btnPathModeListener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
