#pragma once

#include "match/core/skills/deck/DeckItem.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/UpgradableContentsObserver.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// An owned power-up can be upgraded now. Without the data store or with an empty upgrade table the flag
// stays as it was.
class PowerUpUpgradableCondition final : public TutorialConditionOf<UpgradableContentsObserver>
{
public:
    // An item below its rarity's top level whose level has a cost record it meets, in cards and gold.
    static bool IsAnyUpgradablePowerUpExists(const std::vector<DeckItem>& deckItems,
                                             std::int32_t currentGolds);
    static bool IsUpgradable(const DeckItem& item, std::int32_t currentGolds);

protected:
    void CheckCondition(UpgradableContentsObserver& observer) override;
};

} // namespace Vantrel::Engine::Tutorial
