#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shop/DeckItemInfoUI.h"
#include "ui/shop/DeckListUIEvent.h"
#include "ui/shop/DeckSlotData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::UI
{

// One card of the deck screen's list: the item's face and name, the lock cover of an item the player cannot
// equip yet, and the menu (Info and Equip) that shows while the card is the focused one. A tap on the card
// focuses it or, when it is expanded, drops the focus; a press elsewhere closes its menu.
class DeckSlotUI final : public Core::UI::VTScrollSlotUIBase<DeckSlotData>,
                         public Platform::EventListener<DeckListUIEvent>
{
public:
    // What the card shows for an item and the account's level.
    struct Look
    {
        bool Equippable = false;
        bool LockShown = false;
        std::string LockedText;
    };
    static Look LookOf(const Engine::DeckItem& item, std::int32_t accountLevel);

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void ShowSlotInfo(const Engine::DeckItem& item);
    void OnEvent(const DeckListUIEvent& e) override;

    void OnClickSlot();
    void OnClickInfo();
    void OnClickEquip();

    bool Expand() const;
    void SetExpand(bool expand);
    // The bound item's id, -1 for a card without data.
    std::int32_t FetchedDeckItemId() const { return _slotData ? _slotData->Item.ItemId : -1; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A press that lands outside this card closes its menu (and, unless it lands on an equipped slot, ends a
    // wait for one), except while a power-up tutorial keeps the card open.
    void LateUpdate() override;

private:
    VANTREL_SETTER_FIELD(DeckSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(DeckSlotUI, _btnSlot);
    Platform::Ref<Platform::Button> _btnInfo;
    VANTREL_FIELD(DeckSlotUI, _btnInfo);
    Platform::Ref<Platform::Button> _btnEquip;
    VANTREL_FIELD(DeckSlotUI, _btnEquip);
    Platform::Ref<Platform::Text> _txtItemName;
    VANTREL_FIELD(DeckSlotUI, _txtItemName);
    Platform::Ref<Platform::Text> _txtLocked;
    VANTREL_FIELD(DeckSlotUI, _txtLocked);
    Platform::Ref<DeckItemInfoUI> _itemInfoUI;
    VANTREL_FIELD(DeckSlotUI, _itemInfoUI);
    Platform::Ref<Platform::GameObject> _layerMenu;
    VANTREL_FIELD(DeckSlotUI, _layerMenu);
    Platform::Ref<Platform::GameObject> _layerLocked;
    VANTREL_FIELD(DeckSlotUI, _layerLocked);

    Platform::UIEvent<>::ListenerId _slotListener{};
    Platform::UIEvent<>::ListenerId _infoListener{};
    Platform::UIEvent<>::ListenerId _equipListener{};
};

} // namespace Vantrel::UI
