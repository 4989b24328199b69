#pragma once

#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shop/PowerUpSlotUI.h"

namespace Vantrel::UI::Lobby
{

// One deck card of the rank leaderboard's detail view: the card's picture and its level.
class RankLeaderboardDeckSlotUI final : public Platform::Behaviour
{
public:
    // "Lv. <level>" and the item's picture; remembers the card.
    void Refresh(const Engine::DeckItem& deckItem);
    // No level text, no picture.
    void Reset();

    const Engine::DeckItem& ShownCard() const { return _deckItem; }

private:
    Platform::Ref<Platform::Button> _slotBtn;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _slotBtn);
    Platform::Ref<Platform::Text> _deckLevel;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _deckLevel);
    Platform::Ref<PowerUpSlotUI> _powerUpSlotUI;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _powerUpSlotUI);

    Engine::DeckItem _deckItem;
};

} // namespace Vantrel::UI::Lobby
