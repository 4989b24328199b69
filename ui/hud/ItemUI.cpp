/*
 * Drives the item button from two sides: ItemUIEvent switches it between its on, cooldown and off
 * looks, while Update polls the local player's networked slots for the count, the cooldown gauge
 * and the silence mark. Both read the first item slot through LocalController, under this view's
 * peer. ResetIconButton and CooldownFull are the two ends of a cooldown: icons hidden with a full
 * gauge, then the gauge hidden with the icons back. _itemID holds the last known item, which lets
 * the button be hidden once its slot is empty.
 */
#include "ui/hud/ItemUI.h"

#include "data/tables/BuffType.h"
#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "framework/core/IAgentManager.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/display/AtlasManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/layouts/VTInputManager.h"
#include "items/ItemManager.h"
#include "match/core/hero/IAgent.h"
#include "match/core/items/NetworkedItemSlot.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Sprite.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Vantrel::UI
{

using Engine::Item::ItemSlotState;
using Engine::Item::NetworkedItemSlot;

namespace
{
// A controller with no slots reads as holding the empty slot, so callers need not test the count
// first.
NetworkedItemSlot FirstSlot(const Engine::VTNetworkObjectController& controller)
{
    return controller.ItemSlots.Count() > 0 ? controller.ItemSlots.Get(0) : NetworkedItemSlot::Empty();
}
} // namespace

// _animator, _itemID and _peer are not copied; Awake obtains the animator and the peer for the new
// object.
ItemUI::ItemUI(const ItemUI& other)
    : Cloneable(other), EventListener<ItemUIEvent>(other), EventListener<ItemCountEvent>(other),
      _root(other._root), _itemCount(other._itemCount), _icons(other._icons),
      _loadingGaugeImage(other._loadingGaugeImage), _rarityColorImage(other._rarityColorImage),
      _secondIcon(other._secondIcon), _disabledIcon(other._disabledIcon), _bindingKey(other._bindingKey)
{
}

void ItemUI::Awake()
{
    _peer.Take();
    _animator = Platform::Ref<Platform::Animator>(gameObject().GetComponent<Platform::Animator>());
}

void ItemUI::OnEnable()
{
    Platform::EventBus::Register<ItemUIEvent>(*this);
    Platform::EventBus::Register<ItemCountEvent>(*this);
    // Events raised while the view was disabled did not reach it, so the button is redrawn from
    // the slot itself.
    RefreshItemButton();
    if (Platform::Text* key = _bindingKey.Get())
    {
        // The caption is read again at each enabling, so a changed key binding shows from then on.
        key->SetText(Engine::VTInputManager::GetBindingKey(
            ItemAction, Engine::VTInputManager::VTInputControllerType::KeyBoard));
    }
}

void ItemUI::OnDisable()
{
    Platform::EventBus::Unregister<ItemUIEvent>(*this);
    Platform::EventBus::Unregister<ItemCountEvent>(*this);
}

// Callers open a HudPeer scope first and must test the result: a missing manager, no local player,
// an agent of another type and a controller that is not valid all give null.
Engine::VTNetworkObjectController* ItemUI::LocalController() const
{
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    Core::IAgentManager* agents = Core::VT::AgentManager();
    const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
    if (local == nullptr || agents == nullptr)
    {
        return nullptr;
    }
    auto* controller =
        dynamic_cast<Engine::VTNetworkObjectController*>(agents->GetAgentByPlayerRef(local->PlayerRef()));
    return controller != nullptr && controller->IsValid() ? controller : nullptr;
}

std::shared_ptr<Platform::Sprite> ItemUI::ItemSprite(std::int32_t itemId) const
{
    if (const Engine::Item::ItemManager* items = Engine::Item::ItemManager::Current())
    {
        return items->GetItemSprite(itemId);
    }
    return nullptr;
}

void ItemUI::SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* target = object.Get())
    {
        target->SetActive(shown);
    }
}

void ItemUI::ShowCount(bool shown)
{
    if (Platform::Text* count = _itemCount.Get())
    {
        count->gameObject().SetActive(shown);
    }
}

void ItemUI::ShowIcons(const std::shared_ptr<Platform::Sprite>& sprite)
{
    for (const Platform::Ref<Platform::Image>& icon : _icons)
    {
        if (Platform::Image* image = icon.Get())
        {
            image->SetSprite(sprite);
            image->gameObject().SetActive(true);
        }
    }
}

void ItemUI::OnEvent(const ItemUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    // This id matters when the slot is empty; for a held item RefreshItemButton replaces it with
    // the slot's own.
    _itemID = e.ItemId;
    switch (e.EventType)
    {
    case ItemUIEvent::E::On:
        SetShown(_root, true);
        ShowCount(true);
        RefreshItemButton();
        break;
    case ItemUIEvent::E::CoolDown:
        SetShown(_root, true);
        ShowCount(false);
        // The refresh runs last, so when a controller is found the slot decides whether the count
        // is shown; without one, the choice made just above stands.
        RefreshItemButton();
        break;
    case ItemUIEvent::E::Off:
        SetShown(_root, false);
        ShowCount(false);
        ResetIconButton();
        break;
    }
}

void ItemUI::RefreshItemButton()
{
    const HudPeer::Scope scope(_peer);
    const Engine::VTNetworkObjectController* controller = LocalController();
    if (controller == nullptr)
    {
        return;
    }
    const NetworkedItemSlot slot = FirstSlot(*controller);
    const bool held = slot.State != ItemSlotState::Empty;
    if (held)
    {
        _itemID = slot.ItemId;
        if (_itemID > 0)
        {
            ShowIcons(ItemSprite(_itemID));
            if (Platform::Image* tint = _rarityColorImage.Get())
            {
                const Engine::Data::DataStore& data = Engine::Data::DataManager::Instance();
                const Engine::Data::ItemData* item = data.GetItem(_itemID);
                const auto rarityType =
                    item != nullptr ? item->RarityType : static_cast<Engine::Data::RarityType>(0);
                const auto* rarity = data.ItemRarityData().Find(rarityType);
                // Black remains when the item or its rarity row is missing, or when the row's
                // colour code cannot be parsed.
                Platform::Color color = Platform::Color::Black();
                if (item != nullptr && rarity != nullptr)
                {
                    Platform::Color parsed;
                    if (Platform::Color::TryParseHtmlString((*rarity)->ColorHexCode, parsed))
                    {
                        color = parsed;
                    }
                }
                // The image keeps its own alpha, so the table changes the tint but not the
                // transparency.
                color.a = tint->GetColor().a;
                tint->SetColor(color);
            }
        }
        if (Platform::Image* second = _secondIcon.Get())
        {
            // The count is tested before slot 1 is read, and an id below 1 there counts as no
            // second item.
            const bool next = controller->ItemSlots.Count() >= 2 && controller->ItemSlots.Get(1).ItemId >= 1;
            if (next)
            {
                second->SetSprite(ItemSprite(controller->ItemSlots.Get(1).ItemId));
            }
            second->gameObject().SetActive(next);
        }
    }
    else
    {
        ResetIconButton();
    }
    // For an empty slot _itemID still names the last or announced item, and the button is hidden.
    // While no item is known, the root and the key caption are left as they are.
    if (_itemID > 0)
    {
        SetShown(_root, held);
        // A key label without text is not switched on here, so no blank label appears.
        if (Platform::Text* key = _bindingKey.Get(); key != nullptr && !key->GetText().empty())
        {
            key->gameObject().SetActive(held);
        }
    }
    ShowCount(held);
}

void ItemUI::ResetIconButton()
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetEnabled(false);
    }
    for (const Platform::Ref<Platform::Image>& icon : _icons)
    {
        if (Platform::Image* image = icon.Get(); image != nullptr && image->gameObject().ActiveSelf())
        {
            image->gameObject().SetActive(false);
        }
    }
    if (Platform::Text* key = _bindingKey.Get(); key != nullptr && key->gameObject().ActiveSelf())
    {
        key->gameObject().SetActive(false);
    }
    // The gauge shows the share of the recharge still to wait, so 1 is a full gauge.
    // UpdateCooldown also makes it visible, and it stays so until CooldownFull hides it.
    UpdateCooldown(1.0f);
}

void ItemUI::UpdateCooldown(float fillAmount)
{
    if (Platform::Image* gauge = _loadingGaugeImage.Get())
    {
        gauge->gameObject().SetActive(true);
        // NaN, which 0 divided by 0 would give, is shown as an empty gauge.
        gauge->SetFillAmount(std::isnan(fillAmount) ? 0.0f : fillAmount);
    }
}

void ItemUI::CooldownFull()
{
    if (Platform::Image* gauge = _loadingGaugeImage.Get())
    {
        gauge->gameObject().SetActive(false);
    }
    ForceShowItemIcon();
}

void ItemUI::ForceShowItemIcon()
{
    // ShowIcons and ResetIconButton switch the icons together, so the first one speaks for all.
    // Update can call this on frame after frame while an item is ready, and the early return keeps
    // those repeats from setting the sprites again.
    const Platform::Image* first = !_icons.empty() ? _icons.front().Get() : nullptr;
    if (first != nullptr && first->gameObject().ActiveSelf())
    {
        return;
    }
    const HudPeer::Scope scope(_peer);
    const Engine::VTNetworkObjectController* controller = LocalController();
    if (controller == nullptr)
    {
        return;
    }
    const std::int32_t itemId = FirstSlot(*controller).ItemId;
    if (itemId < 1)
    {
        return;
    }
    ShowIcons(ItemSprite(itemId));
    ShowCount(true);
    if (Platform::Text* key = _bindingKey.Get())
    {
        key->gameObject().SetActive(true);
    }
}

// An item below its full count recharges by its own count cooldown, a full one by its rarity's
// cooldown. With an ItemCount of 3, counts 0 to 2 give CountCoolDown and 3 gives the rarity's
// CoolDown. An unknown item or rarity gives 0, which Update shows as an empty gauge.
float ItemUI::RechargeSeconds(std::int32_t itemId, std::int32_t count)
{
    const Engine::Data::DataStore& data = Engine::Data::DataManager::Instance();
    const Engine::Data::ItemData* item = data.GetItem(itemId);
    if (item == nullptr)
    {
        return 0.0f;
    }
    if (count < item->ItemCount)
    {
        return item->CountCoolDown;
    }
    const auto* rarity = data.ItemRarityData().Find(item->RarityType);
    return rarity != nullptr ? (*rarity)->CoolDown : 0.0f;
}

void ItemUI::Update()
{
    const Platform::GameObject* root = _root.Get();
    // A hidden button is not polled; it takes an event or a refresh to show the root again.
    if (root == nullptr || !root->ActiveInHierarchy())
    {
        return;
    }
    const HudPeer::Scope scope(_peer);
    Engine::VTNetworkObjectController* controller = LocalController();
    // The timer can be read only against a runner, so a missing controller and a missing runner
    // share one exit.
    const Platform::Net::NetworkRunner* runner = controller != nullptr ? controller->Runner() : nullptr;
    if (runner == nullptr)
    {
        return;
    }
    const NetworkedItemSlot slot = FirstSlot(*controller);
    if (Platform::Text* count = _itemCount.Get())
    {
        // A count below 1 is shown as blank text and not as a 0.
        count->SetText(slot.Count < 1 ? std::string() : std::to_string(slot.Count));
    }
    const Platform::Net::TickTimer timer = controller->ItemCoolDownTimer.Get();
    // This holds on every frame while the item is ready, so CooldownFull has to bear being
    // repeated.
    if (slot.State == ItemSlotState::Activated && timer.ExpiredOrNotRunning(*runner))
    {
        CooldownFull();
    }
    else if (slot.State == ItemSlotState::CoolDown && timer.IsRunning())
    {
        // With 2 seconds left of an 8 second recharge the gauge stands at 0.25, and it drains
        // towards 0 as the item becomes ready. A timer that gives no remaining time counts as 0.
        const float remaining = timer.RemainingTime(*runner).value_or(0.0f);
        const float recharge = RechargeSeconds(slot.ItemId, slot.Count);
        // An item without a recharge time shows an empty gauge rather than a division by zero.
        UpdateCooldown(recharge > 0.0f ? Platform::Mathf::Clamp01(remaining / recharge) : 0.0f);
    }
    // The silence mark does not depend on the slot's state, so it is updated after either branch,
    // or neither, has run.
    SetShown(_disabledIcon, controller->HasNetworkBuff(Engine::Data::BuffType::Silence));
}

} // namespace Vantrel::UI
