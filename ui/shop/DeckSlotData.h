#pragma once

#include "framework/ui/ISlotUIData.h"
#include "match/core/skills/deck/DeckItem.h"

namespace Vantrel::UI
{

// One card of the deck screen's list: the item as the account held it when the list was built.
struct DeckSlotData final : Core::UI::ISlotUIData
{
    explicit DeckSlotData(Engine::DeckItem item) : Item(item) {}

    Engine::DeckItem Item;
};

} // namespace Vantrel::UI
