#pragma once

#include "ui/shop/ContentSlotUI.h"
#include "ui/shop/DeckItemInfoUI.h"

namespace Vantrel::UI
{

// A power-up reward drawn as its item card: the player's own card when they hold the item (their level and
// count), else a first-level card of the received count. The amount text shows the received amount.
class PowerUpContentSlotUI : public ContentSlotUI
{
public:
    void ShowContent(std::int32_t contentId, std::int32_t amount) override;

private:
    Platform::Ref<DeckItemInfoUI> _deckInfoUI;
    VANTREL_FIELD(PowerUpContentSlotUI, _deckInfoUI);
};

} // namespace Vantrel::UI
