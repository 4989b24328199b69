#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GameModeSelectionSlotUIEvent.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// One mode of the selection screen: its background, title and player count, the selected marker for the
// saved mode, the slot's own button (choose) and the help button. From its enable until it is destroyed it
// moves its marker with the help popup's choices.
class GameModeSelectionSlotUI final : public Platform::Cloneable<GameModeSelectionSlotUI>,
                                      public Platform::EventListener<GameModeSelectionSlotUIEvent>
{
public:
    GameModeSelectionSlotUI() = default;
    GameModeSelectionSlotUI(const GameModeSelectionSlotUI& other);

    // Keeps the index, then shows its mode; a mode without a row changes nothing else.
    void Set(std::int32_t idx);
    // Saves the mode, announces it and closes the selection screen.
    void OnSlot();
    // Opens the help popup on the mode.
    void OnHelp();
    void OnEvent(const GameModeSelectionSlotUIEvent& event) override;
    std::int32_t Id() const { return _id; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowSelected(bool selected);

    Platform::Ref<Platform::Image> _imgBg;
    VANTREL_FIELD(GameModeSelectionSlotUI, _imgBg);
    Platform::Ref<Platform::Text> _txtTitle;
    VANTREL_FIELD(GameModeSelectionSlotUI, _txtTitle);
    Platform::Ref<Platform::Text> _txtPlayerCount;
    VANTREL_FIELD(GameModeSelectionSlotUI, _txtPlayerCount);
    Platform::Ref<Platform::Button> _btnHelp;
    VANTREL_FIELD(GameModeSelectionSlotUI, _btnHelp);
    Platform::Ref<Platform::GameObject> _selectedRoot;
    VANTREL_FIELD(GameModeSelectionSlotUI, _selectedRoot);

    Platform::Ref<Platform::Button> _btnSlot;
    std::int32_t _id = -1;
    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _helpListener{};
};

} // namespace Vantrel::UI::Lobby
