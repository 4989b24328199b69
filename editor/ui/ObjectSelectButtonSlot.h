#pragma once

#include "editor/ObjectSlotData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorUI;

// One entry of the object palette: the kind's icon and localised name; a press chooses the kind in the
// object tool. The information button shows only for a kind whose information has a clip.
class ObjectSelectButtonSlot final : public Platform::Cloneable<ObjectSelectButtonSlot>
{
public:
    ObjectSelectButtonSlot() = default;
    ObjectSelectButtonSlot(const ObjectSelectButtonSlot& other);

    void SetParent(UserLevelEditorUI* editorUI) { _editorUI = editorUI; }
    void SetSlot(const ObjectSlotData& data);
    void OnButtonClicked();
    InteractionType Type() const { return _interactionType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(ObjectSelectButtonSlot, _imageIcon);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(ObjectSelectButtonSlot, _textName);
    Platform::Ref<Platform::Button> _buttonSlot;
    VANTREL_FIELD(ObjectSelectButtonSlot, _buttonSlot);
    Platform::Ref<Platform::Button> _buttonInfo;
    VANTREL_FIELD(ObjectSelectButtonSlot, _buttonInfo);

    InteractionType _interactionType = InteractionType::SpawnPoint;
    UserLevelEditorUI* _editorUI = nullptr;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _listener{};
};

} // namespace Vantrel::Engine::UserLevelEditor
