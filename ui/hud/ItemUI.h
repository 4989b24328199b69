#pragma once

#include "match/core/ui/hud/ItemCountEvent.h"
#include "match/core/ui/hud/ItemUIEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}

namespace Vantrel::UI
{

// The HUD's item button: the item the local runner holds in its first slot (icon, uses left, rarity tint, the
// next item's small icon), the recharge gauge while the item recharges, the silence overlay and the item
// key's label. It only shows; the item is used through the item action.
class ItemUI final : public Platform::Cloneable<ItemUI>,
                     public Platform::EventListener<ItemUIEvent>,
                     public Platform::EventListener<ItemCountEvent>
{
public:
    static constexpr const char* ItemAction = "Item";

    ItemUI() = default;
    ItemUI(const ItemUI& other);

    // Shows the local runner's first slot as it stands (nothing without a local player or its runner).
    void RefreshItemButton();
    void ResetIconButton();
    // The gauge at the fill (the part of the recharge still to come).
    void UpdateCooldown(float fillAmount);
    void CooldownFull();
    void ForceShowItemIcon();

    std::int32_t ItemId() const { return _itemID; }
    HudPeer& Peer() { return _peer; }

    void OnEvent(const ItemUIEvent& e) override;
    void OnEvent(const ItemCountEvent&) override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The local player's runner, when it is a valid agent controller.
    Engine::VTNetworkObjectController* LocalController() const;
    std::shared_ptr<Platform::Sprite> ItemSprite(std::int32_t itemId) const;
    void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown);
    void ShowCount(bool shown);
    void ShowIcons(const std::shared_ptr<Platform::Sprite>& sprite);
    // Seconds a full recharge of the slot's item takes (0 for an item the tables lack).
    static float RechargeSeconds(std::int32_t itemId, std::int32_t count);

    Platform::Ref<Platform::GameObject> _root;
    VANTREL_FIELD(ItemUI, _root);
    Platform::Ref<Platform::Text> _itemCount;
    VANTREL_FIELD(ItemUI, _itemCount);
    std::vector<Platform::Ref<Platform::Image>> _icons;
    VANTREL_FIELD(ItemUI, _icons);
    Platform::Ref<Platform::Image> _loadingGaugeImage;
    VANTREL_FIELD(ItemUI, _loadingGaugeImage);
    Platform::Ref<Platform::Image> _rarityColorImage;
    VANTREL_FIELD(ItemUI, _rarityColorImage);
    Platform::Ref<Platform::Image> _secondIcon;
    VANTREL_FIELD(ItemUI, _secondIcon);
    Platform::Ref<Platform::GameObject> _disabledIcon;
    VANTREL_FIELD(ItemUI, _disabledIcon);
    Platform::Ref<Platform::Text> _bindingKey;
    VANTREL_FIELD(ItemUI, _bindingKey);

    std::int32_t _itemID = -1;
    Platform::Ref<Platform::Animator> _animator;
    HudPeer _peer;
};

} // namespace Vantrel::UI
