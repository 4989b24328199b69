#pragma once

#include "data/tables/ModeType.h"
#include "framework/tools/GenericDictionary.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <vector>

namespace Vantrel::UI::Lobby
{

struct CustomLevelInfo;

// A row of the own-level list: the level's picture, name and creator tag, the badge of its mode (one badge
// per mode, only the level's shown), the row's button, which calls the callback with the row's index, and
// the delete button, shown only for a level that is not official, which calls the delete callback with it.
class CustomLevelSlot_Old final : public Platform::Cloneable<CustomLevelSlot_Old>
{
public:
    using SlotCallback = std::function<void(int)>;

    CustomLevelSlot_Old() = default;
    CustomLevelSlot_Old(const CustomLevelSlot_Old& other);

    void SetSlot(int index, const CustomLevelInfo& info);
    bool IsTargetSlot(int index) const { return index == _index; }
    // Call their callback with the stored index, when there is one.
    void OnSlotClicked();
    void OnDeleteClicked();
    void SetCallback(SlotCallback callback) { _callback = std::move(callback); }
    void SetCallbackDelete(SlotCallback callback) { _callbackDelete = std::move(callback); }
    int Index() const { return _index; }
    bool DeleteShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Image> _imageThumbnail;
    VANTREL_FIELD(CustomLevelSlot_Old, _imageThumbnail);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(CustomLevelSlot_Old, _textName);
    Platform::Ref<Platform::Text> _textAuthor;
    VANTREL_FIELD(CustomLevelSlot_Old, _textAuthor);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(CustomLevelSlot_Old, _btnSlot);
    Platform::Ref<Platform::Button> _btnDelete;
    VANTREL_FIELD(CustomLevelSlot_Old, _btnDelete);
    // The mode badges, authored as two lists of the same length (mode, badge).
    std::vector<Engine::Data::ModeType> _imageGameModeTypes;
    VANTREL_FIELD(CustomLevelSlot_Old, _imageGameModeTypes);
    std::vector<Platform::Ref<Platform::Image>> _imageGameModeImages;
    VANTREL_FIELD(CustomLevelSlot_Old, _imageGameModeImages);

    Tools::GenericDictionary<Engine::Data::ModeType, Platform::Ref<Platform::Image>> _imageGameModes;
    SlotCallback _callback;
    SlotCallback _callbackDelete;
    int _index = -1;
    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _deleteListener{};
};

} // namespace Vantrel::UI::Lobby
