#pragma once

#include "match/core/skills/deck/DeckItem.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shop/DeckItemInfoUI.h"
#include "ui/shop/DeckUIEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::UI
{

// One place of the deck screen's equipped row. While the screen waits for a slot, a tap puts the chosen item
// here: the new equipped list goes to the backend, whose answer becomes the account, and a lobby session's
// host is told the new deck. Otherwise a tap opens the slot's menu (Info).
class DeckEquippedSlotUI final : public Platform::Behaviour, public Platform::EventListener<DeckUIEvent>
{
public:
    static constexpr const char* kLogTag = "DeckEquippedSlotUI";
    static constexpr const char* kInvalidRequestText = "Invalid Request";
    static constexpr const char* kEquipState = "Equip";

    void UpdateData(const Engine::DeckItem& deckItem, std::int32_t slotIndex);
    // The slot holds no item (its face hidden, its name empty).
    void Clear(std::int32_t slotIndex);
    // Puts the owned item into this slot on the backend; an item the account does not own is refused with a
    // notice and no call.
    Platform::Task<void> SyncDeckItem(std::int32_t equippedDeckItemId);
    // Tells a lobby session's host the account's equipped deck; outside a lobby session nothing is sent.
    static void SetDeckLobbySession();
    // The equipped list with the item in the slot: it takes the place of the slot's item, or goes to the end
    // for an empty slot; an id is never listed twice.
    static std::vector<std::int32_t> EquippedIdsWith(std::vector<std::int32_t> equippedIds,
                                                     std::int32_t itemId, std::int32_t slotIndex,
                                                     std::optional<std::int32_t> heldItemId);
    // The owned items of the account's equipped ids, in slot order, each once.
    static std::vector<Engine::DeckItem> EquippedItemsInSlotOrder();

    void OnEvent(const DeckUIEvent& e) override;
    void OnClickSlot();
    void OnClickInfo();

    bool Expand() const;
    void SetExpand(bool expand);
    const std::optional<Engine::DeckItem>& DeckItem() const { return _deckItem; }
    std::int32_t SlotIndex() const { return _slotIndex; }
    std::int32_t SelectingDeckItemId() const { return _selectingDeckItemId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A press outside this slot closes its menu, except while a power-up tutorial plays.
    void LateUpdate() override;

private:
    static Platform::Task<void> RunSync(Platform::Ref<DeckEquippedSlotUI> self, std::int32_t itemId,
                                        std::int32_t slotIndex, std::optional<std::int32_t> heldItemId);

    Platform::Ref<DeckItemInfoUI> _infoUI;
    VANTREL_FIELD(DeckEquippedSlotUI, _infoUI);
    Platform::Ref<Platform::Text> _txtItemName;
    VANTREL_FIELD(DeckEquippedSlotUI, _txtItemName);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(DeckEquippedSlotUI, _btnSlot);
    Platform::Ref<Platform::Button> _btnInfo;
    VANTREL_FIELD(DeckEquippedSlotUI, _btnInfo);
    Platform::Ref<Platform::GameObject> _layerMenu;
    VANTREL_FIELD(DeckEquippedSlotUI, _layerMenu);
    Platform::Ref<Platform::Animator> _equipVfxAnimator;
    VANTREL_FIELD(DeckEquippedSlotUI, _equipVfxAnimator);

    std::optional<Engine::DeckItem> _deckItem;
    std::int32_t _slotIndex = 0;
    std::int32_t _selectingDeckItemId = 0;
    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _infoListener{};
};

} // namespace Vantrel::UI
