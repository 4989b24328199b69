#pragma once

#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/shop/PowerUpSlotUI.h"

namespace Vantrel::UI
{

// One deck card of a runner on the match loading panel: the item's card (icon, rarity background and frame)
// and the card's level.
class LoadingPowerUpSlotUI final : public Platform::Cloneable<LoadingPowerUpSlotUI>
{
public:
    LoadingPowerUpSlotUI() = default;
    LoadingPowerUpSlotUI(const LoadingPowerUpSlotUI& other);

    void ShowPowerUp(const Engine::DeckItemNetworkStruct& deckItem);

private:
    Platform::Ref<PowerUpSlotUI> _slotUI;
    VANTREL_FIELD(LoadingPowerUpSlotUI, _slotUI);
    Platform::Ref<Platform::Text> _txtPowerUpLevel;
    VANTREL_FIELD(LoadingPowerUpSlotUI, _txtPowerUpLevel);
};

} // namespace Vantrel::UI
