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

struct GameSelectInfo;

// A row of the game select list: the level's picture, name and creator tag, the badge of its mode (one badge
// per mode, only the level's shown), and the row's button, which calls the callback with the row's index.
class GameSelectSlot final : public Platform::Cloneable<GameSelectSlot>
{
public:
    using SlotCallback = std::function<void(int)>;

    GameSelectSlot() = default;
    GameSelectSlot(const GameSelectSlot& other);

    void SetSlot(int index, const GameSelectInfo& info);
    // Calls the callback with the stored index, when there is a callback.
    void OnSlotClicked();
    void SetCallback(SlotCallback callback) { _callback = std::move(callback); }
    int Index() const { return _index; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Image> _imageThumbnail;
    VANTREL_FIELD(GameSelectSlot, _imageThumbnail);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(GameSelectSlot, _textName);
    Platform::Ref<Platform::Text> _textAuthor;
    VANTREL_FIELD(GameSelectSlot, _textAuthor);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(GameSelectSlot, _btnSlot);
    // The mode badges, authored as two lists of the same length (mode, badge).
    std::vector<Engine::Data::ModeType> _imageGameModeTypes;
    VANTREL_FIELD(GameSelectSlot, _imageGameModeTypes);
    std::vector<Platform::Ref<Platform::Image>> _imageGameModeImages;
    VANTREL_FIELD(GameSelectSlot, _imageGameModeImages);

    Tools::GenericDictionary<Engine::Data::ModeType, Platform::Ref<Platform::Image>> _imageGameModes;
    SlotCallback _callback;
    int _index = -1;
    Platform::UIEvent<>::ListenerId _slotListener{};
};

} // namespace Vantrel::UI::Lobby
