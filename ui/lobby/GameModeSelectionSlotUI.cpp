/*
 * Presents one mode in the selection screen and handles its two buttons. Set gives the slot its
 * index, which the clicks and the marker then work from. The slot's own button saves the mode,
 * tells the lobby button and closes the screen, while help opens the popup on the same mode. A
 * choice made in that popup comes back as a bus event, and each listening slot compares it with
 * its own index.
 */
#include "ui/lobby/GameModeSelectionSlotUI.h"

#include "data/tables/GameModeSelectionData.h"
#include "framework/display/AtlasManager.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/GameModeSelectionButtonEvent.h"
#include "ui/lobby/GameModeSelectionHelperUI.h"
#include "ui/lobby/GameModeSelectionUI.h"

namespace Vantrel::UI::Lobby
{

// Copies the index too, but not the slot's button: Awake looks that up on the clone's own object,
// so a clone does not hook the original's button.
GameModeSelectionSlotUI::GameModeSelectionSlotUI(const GameModeSelectionSlotUI& other)
    : Cloneable(other), Platform::EventListener<GameModeSelectionSlotUIEvent>(other), _imgBg(other._imgBg),
      _txtTitle(other._txtTitle), _txtPlayerCount(other._txtPlayerCount), _btnHelp(other._btnHelp),
      _selectedRoot(other._selectedRoot), _id(other._id)
{
}

void GameModeSelectionSlotUI::Awake()
{
    // The slot's button is a component of this same object, not a declared field, so it must be
    // looked up before the listener is added.
    _btnSlot = Platform::Ref<Platform::Button>(gameObject().GetComponent<Platform::Button>());
    if (Platform::Button* slot = _btnSlot.Get())
    {
        _slotListener = slot->OnClick().AddListener([this] { OnSlot(); });
    }
    if (Platform::Button* help = _btnHelp.Get())
    {
        _helpListener = help->OnClick().AddListener([this] { OnHelp(); });
    }
}

void GameModeSelectionSlotUI::OnEnable()
{
    // Registration lasts from the first enable until OnDestroy, so later enables must not register
    // again; a disabled slot still receives choices.
    if (!IsListening())
    {
        Platform::EventBus::Register<GameModeSelectionSlotUIEvent>(*this);
    }
}

void GameModeSelectionSlotUI::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<GameModeSelectionSlotUIEvent>(*this);
    }
    if (Platform::Button* slot = _btnSlot.Get(); slot != nullptr && _slotListener != 0)
    {
        slot->OnClick().RemoveListener(_slotListener);
    }
    if (Platform::Button* help = _btnHelp.Get(); help != nullptr && _helpListener != 0)
    {
        help->OnClick().RemoveListener(_helpListener);
    }
}

void GameModeSelectionSlotUI::ShowSelected(bool selected)
{
    if (Platform::GameObject* marker = _selectedRoot.Get())
    {
        marker->SetActive(selected);
    }
}

void GameModeSelectionSlotUI::Set(std::int32_t idx)
{
    // Kept even when no row is found, so the clicks and the event comparison use the new index.
    _id = idx;
    const Engine::Data::GameModeSelectionData* row = GameModeSelection::Row(idx);
    if (row == nullptr)
    {
        return;
    }
    if (Platform::Image* background = _imgBg.Get())
    {
        background->SetSprite(Core::AtlasManager::Instance().GetSprite(row->bg_path));
    }
    if (Platform::Text* title = _txtTitle.Get())
    {
        title->SetText(row->Title());
    }
    if (Platform::Text* players = _txtPlayerCount.Get())
    {
        players->SetText(row->PlayerCountDesc());
    }
    // Without saved options Saved gives 0, so the slot of mode 0 carries the marker.
    ShowSelected(idx == GameModeSelection::Saved());
}

void GameModeSelectionSlotUI::OnSlot()
{
    GameModeSelection::Save(_id);
    // Only the lobby button's event is raised; the markers are not moved, as the screen closes
    // next.
    GameModeSelectionButtonEvent::Trigger(_id);
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<GameModeSelectionUI>();
    }
}

void GameModeSelectionSlotUI::OnHelp()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    // Set follows the opening because it starts the video, and the popup's OnDisable would drop a
    // texture made before. If nothing opens, nothing is shown.
    if (GameModeSelectionHelperUI* help = Core::UIManager::Instance().OpenUI<GameModeSelectionHelperUI>())
    {
        help->Set(_id);
    }
}

void GameModeSelectionSlotUI::OnEvent(const GameModeSelectionSlotUIEvent& event)
{
    // Both turns the marker on and off: for a choice of 2, the slot with index 2 shows it and
    // those with 0 and 1 hide it.
    ShowSelected(event.SelectedGameModeIdx == _id);
}

} // namespace Vantrel::UI::Lobby
