#pragma once

#include "match/core/skills/deck/DeckItem.h"

namespace Vantrel::UI
{

// The deck card information popup as other screens fill it once they have opened it through the screen
// manager. It registers itself as the process's one instance.
class IDeckCardInformationUI
{
public:
    virtual ~IDeckCardInformationUI() = default;

    // Shows the card's name, description and stats; opened from elsewhere than the deck screen, its equip
    // and upgrade buttons are not usable.
    virtual void SetCardInfo(const Engine::DeckItem& deckItem, bool isOpenedByDeckUI) = 0;

    static IDeckCardInformationUI* Instance() { return Slot(); }
    static void SetInstance(IDeckCardInformationUI* instance) { Slot() = instance; }

private:
    static IDeckCardInformationUI*& Slot()
    {
        static IDeckCardInformationUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
