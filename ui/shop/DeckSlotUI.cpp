#include "ui/shop/DeckSlotUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "platform/toolkit/EventBus.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckEquippedSlotUI.h"
#include "ui/shop/DeckPressOutside.h"
#include "ui/shop/DeckTexts.h"
#include "ui/shop/DeckUIEvent.h"

namespace Vantrel::UI
{

using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

DeckSlotUI::Look DeckSlotUI::LookOf(const Engine::DeckItem& item, std::int32_t accountLevel)
{
    Look look;
    const bool unlocked = item.Unlocked(accountLevel);
    look.Equippable = unlocked && item.Owned();
    look.LockShown = !look.Equippable;
    if (!unlocked)
    {
        look.LockedText = Tools::CompositeFormat::Format(
            LocalizationKeyExtension::Get(LocalizationKey::DECKUI_SLOT_LOCKED), item.UnlockLevel);
    }
    else if (!item.Owned())
    {
        look.LockedText = LocalizationKeyExtension::Get(LocalizationKey::DECKUI_SLOT_NOT_OWNED);
    }
    return look;
}

void DeckSlotUI::Awake()
{
    if (Platform::Button* slot = _btnSlot.Get())
    {
        _slotListener = slot->OnClick().AddListener([this] { OnClickSlot(); });
    }
    if (Platform::Button* info = _btnInfo.Get())
    {
        _infoListener = info->OnClick().AddListener([this] { OnClickInfo(); });
    }
    if (Platform::Button* equip = _btnEquip.Get())
    {
        _equipListener = equip->OnClick().AddListener([this] { OnClickEquip(); });
    }
    SetExpand(false);
    Platform::EventBus::Register<DeckListUIEvent>(*this);
}

void DeckSlotUI::OnDestroy()
{
    Platform::EventBus::Unregister<DeckListUIEvent>(*this);
    if (Platform::Button* slot = _btnSlot.Get())
    {
        slot->OnClick().RemoveListener(_slotListener);
    }
    if (Platform::Button* info = _btnInfo.Get())
    {
        info->OnClick().RemoveListener(_infoListener);
    }
    if (Platform::Button* equip = _btnEquip.Get())
    {
        equip->OnClick().RemoveListener(_equipListener);
    }
}

void DeckSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    if (_slotData)
    {
        ShowSlotInfo(_slotData->Item);
    }
}

void DeckSlotUI::ShowSlotInfo(const Engine::DeckItem& item)
{
    if (DeckItemInfoUI* face = _itemInfoUI.Get())
    {
        face->ShowItemInfo(item);
    }
    if (Platform::Text* name = _txtItemName.Get())
    {
        name->SetText(DeckTexts::Name(item.ItemId));
    }
    const Look look = LookOf(item, DeckTexts::AccountLevel());
    if (Platform::Button* equip = _btnEquip.Get())
    {
        equip->SetInteractable(look.Equippable);
    }
    if (Platform::GameObject* cover = _layerLocked.Get();
        cover != nullptr && cover->ActiveSelf() != look.LockShown)
    {
        cover->SetActive(look.LockShown);
    }
    if (Platform::Text* locked = _txtLocked.Get())
    {
        locked->SetText(look.LockedText);
    }
}

bool DeckSlotUI::Expand() const
{
    const Platform::GameObject* menu = _layerMenu.Get();
    return menu != nullptr && menu->ActiveSelf();
}

void DeckSlotUI::SetExpand(bool expand)
{
    if (Platform::GameObject* menu = _layerMenu.Get(); menu != nullptr && menu->ActiveSelf() != expand)
    {
        menu->SetActive(expand);
    }
}

void DeckSlotUI::OnEvent(const DeckListUIEvent& e)
{
    SetExpand(false);
    if (e.EventType == DeckListUIEvent::E::ExpandFocused && _slotData && e.ItemId == _slotData->Item.ItemId)
    {
        SetExpand(true);
    }
}

void DeckSlotUI::OnClickSlot()
{
    DeckUIEvent::Trigger(DeckUIEvent::E::CancelEquipDeckItem, 0);
    if (Expand())
    {
        DeckListUIEvent::Trigger(DeckListUIEvent::E::CancelFocus, 0);
    }
    else
    {
        DeckListUIEvent::Trigger(DeckListUIEvent::E::ScrollToFocused, FetchedDeckItemId());
    }
}

void DeckSlotUI::OnClickInfo()
{
    SetExpand(false);
    if (!_slotData || !Core::UIManager::HasInstance())
    {
        return;
    }
    const Engine::DeckItem item = _slotData->Item;
    if (DeckCardInformationUI* information = Core::UIManager::Instance().OpenUI<DeckCardInformationUI>())
    {
        information->SetCardInfo(item, true);
    }
}

void DeckSlotUI::OnClickEquip()
{
    SetExpand(false);
    DeckUIEvent::Trigger(DeckUIEvent::E::WaitingEquipDeckItem, FetchedDeckItemId());
}

void DeckSlotUI::LateUpdate()
{
    if (!Expand())
    {
        return;
    }
    Platform::GameObject* hit = DeckPressOutside::FirstHit();
    if (hit == nullptr || hit->transform().IsChildOf(gameObject().transform()))
    {
        return;
    }
    SetExpand(false);
    if (hit->GetComponentInParent<DeckEquippedSlotUI>() == nullptr)
    {
        DeckUIEvent::Trigger(DeckUIEvent::E::CancelEquipDeckItem, 0);
    }
}

} // namespace Vantrel::UI
