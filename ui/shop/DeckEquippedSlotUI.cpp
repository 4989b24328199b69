/*
 * Runs one slot of the equipped row: what it shows, its small menu and the equip request. A
 * waiting event stores the chosen item id in the slot, and a tap then sends a new equipped list to
 * the backend instead of toggling the menu. When the answer arrives, an equip event makes the row
 * reread the account, and a lobby session receives the new deck. The request outlives a single
 * frame, so it holds the slot through a Ref and looks it up again after waiting.
 */
#include "ui/shop/DeckEquippedSlotUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/toolkit/EventBus.h"
#include "session/launcher/GameLauncher.h"
#include "session/players/Player.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckPressOutside.h"
#include "ui/shop/DeckTexts.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Vantrel::UI
{

namespace
{

// Null when there is no user data manager. The pointer is borrowed from the manager, so callers
// fetch it anew for each use, and RunSync reads it only before its co_await.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

bool Owns(std::int32_t itemId)
{
    const Engine::UserData* account = Account();
    return account != nullptr &&
           std::any_of(account->OwnedDeckItems.begin(), account->OwnedDeckItems.end(),
                       [itemId](const Engine::DeckItem& item) { return item.ItemId == itemId; });
}

} // namespace

void DeckEquippedSlotUI::Awake()
{
    if (Platform::Button* slot = _btnSlot.Get())
    {
        _slotListener = slot->OnClick().AddListener([this] { OnClickSlot(); });
    }
    if (Platform::Button* info = _btnInfo.Get())
    {
        _infoListener = info->OnClick().AddListener([this] { OnClickInfo(); });
    }
    // The menu starts closed whatever state the prefab left it in.
    SetExpand(false);
}

void DeckEquippedSlotUI::OnEnable()
{
    if (!Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Register<DeckUIEvent>(*this);
    }
}

void DeckEquippedSlotUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Unregister<DeckUIEvent>(*this);
    }
    // A screen hidden by the back key ends the wait too: a slot of the screen shown again waits for nothing.
    _selectingDeckItemId = 0;
}

void DeckEquippedSlotUI::OnDestroy()
{
    // The listeners capture this, so they must be gone from the buttons before the slot is.
    if (Platform::Button* slot = _btnSlot.Get())
    {
        slot->OnClick().RemoveListener(_slotListener);
    }
    if (Platform::Button* info = _btnInfo.Get())
    {
        info->OnClick().RemoveListener(_infoListener);
    }
}

// The item is kept as a copy, which later supplies the held id for an equip request and the card
// for the popup.
void DeckEquippedSlotUI::UpdateData(const Engine::DeckItem& deckItem, std::int32_t slotIndex)
{
    _deckItem = deckItem;
    _slotIndex = slotIndex;
    if (Platform::Text* name = _txtItemName.Get())
    {
        name->SetText(DeckTexts::Name(deckItem.ItemId));
    }
    if (DeckItemInfoUI* face = _infoUI.Get())
    {
        if (!face->gameObject().ActiveSelf())
        {
            // Clear hides the face, so a slot that was empty has to show it again before drawing.
            face->gameObject().SetActive(true);
        }
        face->ShowItemInfo(deckItem);
    }
}

void DeckEquippedSlotUI::Clear(std::int32_t slotIndex)
{
    _deckItem.reset();
    _slotIndex = slotIndex;
    if (Platform::Text* name = _txtItemName.Get())
    {
        name->SetText("");
    }
    if (DeckItemInfoUI* face = _infoUI.Get(); face != nullptr && face->gameObject().ActiveSelf())
    {
        face->gameObject().SetActive(false);
    }
}

// The menu object's own active flag is the only record of the open state; a slot without a menu
// counts as closed.
bool DeckEquippedSlotUI::Expand() const
{
    const Platform::GameObject* menu = _layerMenu.Get();
    return menu != nullptr && menu->ActiveSelf();
}

void DeckEquippedSlotUI::SetExpand(bool expand)
{
    if (Platform::GameObject* menu = _layerMenu.Get(); menu != nullptr && menu->ActiveSelf() != expand)
    {
        menu->SetActive(expand);
    }
}

void DeckEquippedSlotUI::OnEvent(const DeckUIEvent& e)
{
    // Zero means no wait. Any event other than the waiting one resets it, so an equip done through
    // one slot also ends the wait in the others that are listening.
    _selectingDeckItemId = e.EventType == DeckUIEvent::E::WaitingEquipDeckItem ? e.DeckItemId : 0;
}

void DeckEquippedSlotUI::OnClickSlot()
{
    if (_selectingDeckItemId != 0)
    {
        // The task is not awaited here. The menu stays as it is, since this tap was a choice of
        // slot.
        SyncDeckItem(_selectingDeckItemId).Forget();
        return;
    }
    SetExpand(!Expand());
}

void DeckEquippedSlotUI::OnClickInfo()
{
    if (Core::UIManager::HasInstance())
    {
        if (DeckCardInformationUI* information = Core::UIManager::Instance().OpenUI<DeckCardInformationUI>())
        {
            // An empty slot passes a default item. The true marks the card as opened from the deck
            // screen, which is what lets the popup offer its buttons.
            information->SetCardInfo(_deckItem.value_or(Engine::DeckItem()), true);
        }
    }
    SetExpand(false);
}

void DeckEquippedSlotUI::LateUpdate()
{
    if (!Expand())
    {
        return;
    }
    // Checked only while the menu is open. No hit leaves it open, and so does a hit on a child of
    // this slot, such as a menu button, whose own click handler then decides.
    Platform::GameObject* hit = DeckPressOutside::FirstHit();
    if (hit != nullptr && !hit->transform().IsChildOf(gameObject().transform()))
    {
        SetExpand(false);
    }
}

// Works on ids alone and touches no account. For an empty slot, 10 put into [10, 20, 30] gives
// [20, 30, 10]. For a slot holding 10, putting 30 there turns [10, 20, 30] into [30, 20, 30] and
// then [30, 20], so the list can get shorter.
std::vector<std::int32_t> DeckEquippedSlotUI::EquippedIdsWith(std::vector<std::int32_t> equippedIds,
                                                              std::int32_t itemId, std::int32_t slotIndex,
                                                              std::optional<std::int32_t> heldItemId)
{
    std::vector<std::int32_t> ids = std::move(equippedIds);
    // The size before the push is the index the pushed item gets, so this is already right for the
    // empty slot.
    std::size_t placed = ids.size();
    if (!heldItemId.has_value())
    {
        ids.push_back(itemId);
    }
    else if (auto held = std::find(ids.begin(), ids.end(), *heldItemId); held != ids.end())
    {
        *held = itemId;
        placed = static_cast<std::size_t>(held - ids.begin());
    }
    else
    {
        // The held id is not in the list, so the slot index decides, clamped to a valid insert
        // position: index 5 with two ids becomes 2, the end.
        placed = static_cast<std::size_t>(
            std::clamp<std::int32_t>(slotIndex, 0, static_cast<std::int32_t>(ids.size())));
        ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(placed), itemId);
    }
    // The item keeps only its new place, and no id is listed twice.
    std::vector<std::int32_t> unique;
    unique.reserve(ids.size());
    std::unordered_set<std::int32_t> seen;
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        // The order of the two tests matters. An old copy of the item is skipped before it enters
        // the seen set; if it were recorded there, the newly placed copy would be dropped as a
        // duplicate.
        if ((ids[i] == itemId && i != placed) || !seen.insert(ids[i]).second)
        {
            continue;
        }
        unique.push_back(ids[i]);
    }
    return unique;
}

std::vector<Engine::DeckItem> DeckEquippedSlotUI::EquippedItemsInSlotOrder()
{
    std::vector<Engine::DeckItem> items;
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return items;
    }
    std::unordered_set<std::int32_t> seen;
    for (std::int32_t id : account->EquippedDeckItemIds)
    {
        const auto owned = std::find_if(account->OwnedDeckItems.begin(), account->OwnedDeckItems.end(),
                                        [id](const Engine::DeckItem& item) { return item.ItemId == id; });
        // Ids without an owned item are left out and the later ones move up, so a slot's index can
        // differ from the id's index in the account list. This is why a replacement looks for the
        // held id first.
        if (owned != account->OwnedDeckItems.end() && seen.insert(id).second)
        {
            items.push_back(*owned);
        }
    }
    return items;
}

Platform::Task<void> DeckEquippedSlotUI::SyncDeckItem(std::int32_t equippedDeckItemId)
{
    if (!Owns(equippedDeckItemId))
    {
        AnnouncementUI::Open(kInvalidRequestText).Forget();
        return Platform::Task<void>::CompletedTask();
    }
    std::optional<std::int32_t> held;
    if (_deckItem.has_value())
    {
        held = _deckItem->ItemId;
    }
    // The slot index and held id are passed by value, so a redraw during the request cannot change
    // which place was meant.
    return RunSync(Platform::Ref<DeckEquippedSlotUI>(this), equippedDeckItemId, _slotIndex, held);
}

Platform::Task<void> DeckEquippedSlotUI::RunSync(Platform::Ref<DeckEquippedSlotUI> self, std::int32_t itemId,
                                                 std::int32_t slotIndex,
                                                 std::optional<std::int32_t> heldItemId)
{
    // The account is not edited here: the list sent is a copy, and the answer's account replaces the held
    // one.
    const Engine::UserData* account = Account();
    // The list is a local of the coroutine, so it stays alive while the call is awaited.
    const std::vector<std::int32_t> ids =
        EquippedIdsWith(account != nullptr ? account->EquippedDeckItemIds : std::vector<std::int32_t>(),
                        itemId, slotIndex, heldItemId);
    CommonLoadingUI::Open();
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            // Thrown inside the try so that a missing client takes the same path as a failed call:
            // it is logged and the overlay is closed.
            throw std::runtime_error("no frontend client to equip the item");
        }
        Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>> call =
            client->UpdateEquippedDeckItems(ids);
        std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse> response = co_await call;
        if (response != nullptr)
        {
            // The slot may be gone after the wait. The event and the lobby update below do not
            // depend on it, so they run either way.
            if (DeckEquippedSlotUI* slot = self.Get())
            {
                if (Platform::Animator* effect = slot->_equipVfxAnimator.Get();
                    effect != nullptr && effect->IsActiveAndEnabled())
                {
                    effect->Play(kEquipState, 0, 0.0f);
                }
            }
            DeckUIEvent::Trigger(DeckUIEvent::E::EquipDeckItem, itemId);
            SetDeckLobbySession();
        }
    }
    catch (const std::exception& e)
    {
        // The exception ends here, so control goes on to close the overlay that was opened before
        // the try.
        Core::DebugPrint::LogError(kLogTag,
                                   std::string("Error occured while updating equip deck item : ") + e.what());
    }
    CommonLoadingUI::Close();
    // A failed call triggers no event, so this slot's wait is ended here for both outcomes.
    if (DeckEquippedSlotUI* slot = self.Get())
    {
        slot->_selectingDeckItemId = 0;
    }
}

void DeckEquippedSlotUI::SetDeckLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    if (launcher == nullptr || launcher->LobbySessionState() == Engine::LobbySessionState::None)
    {
        return;
    }
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    auto* player = dynamic_cast<Engine::Player*>(players != nullptr ? players->Local() : nullptr);
    // Covers both a missing player manager and a local player that is absent or of another type.
    if (player == nullptr)
    {
        return;
    }
    Engine::Player::DeckArray deck;
    for (const Engine::DeckItem& item : EquippedItemsInSlotOrder())
    {
        deck.push_back(item.ToNetworkStruct());
    }
    // The optional holds a value even when the deck has no entries, so an emptied deck is still
    // sent.
    player->RPC_LobbyDeckUpdate(std::optional<Engine::Player::DeckArray>(std::move(deck)));
}

} // namespace Vantrel::UI
