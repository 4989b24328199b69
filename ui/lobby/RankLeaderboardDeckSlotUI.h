#pragma once

#include "framework/tools/ClassTypeReference.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shop/PowerUpSlotUI.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// One deck card of the rank leaderboard's detail view: the card's picture and its level. Touching it opens
// the deck card information popup (by class, through the screen manager) on the shown card, with the deck
// screen's buttons not usable.
class RankLeaderboardDeckSlotUI final : public Platform::Behaviour
{
public:
    // "Lv. <level>" and the item's picture; remembers the card.
    void Refresh(const Engine::DeckItem& deckItem);
    // No level text, no picture.
    void Reset();
    // Opens the information popup on the shown card; a popup class the scene does not hold opens nothing
    // (logged).
    void OnClickSlot();

    static constexpr const char* kInformationScreen = "Vantrel::UI::DeckCardInformationUI, Vantrel";
    void SetInformationScreen(const Tools::ClassTypeReference& screen)
    {
        _informationScreen = screen.ClassRef();
    }

    const Engine::DeckItem& ShownCard() const { return _deckItem; }

private:
    Platform::Ref<Platform::Button> _slotBtn;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _slotBtn);
    Platform::Ref<Platform::Text> _deckLevel;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _deckLevel);
    Platform::Ref<PowerUpSlotUI> _powerUpSlotUI;
    VANTREL_FIELD(RankLeaderboardDeckSlotUI, _powerUpSlotUI);

    Engine::DeckItem _deckItem;
    // Resolved at each touch: the popup's class may register after the card is made.
    std::string _informationScreen = kInformationScreen;
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _listening = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vantrel::UI::Lobby
