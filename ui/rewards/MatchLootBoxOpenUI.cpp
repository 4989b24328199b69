/*
 * Connects the account's roll counts, the tier roll and the row of step markers. SetMatchLootBox
 * must come first: it sets up the roll that TryUpgradeBoxSequence then advances one step per call.
 * The markers are redrawn from the roll's step count after the setup and after each step taken.
 */
#include "ui/rewards/MatchLootBoxOpenUI.h"

#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Vantrel::UI::Rewards
{

void MatchLootBoxOpenUI::SetMatchLootBox(Engine::Data::LootBoxTier tier)
{
    // Without a user data manager the count stays 0: no marker is shown and the roll offers no
    // step.
    std::int32_t rollCount = 0;
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        const Engine::UserData& account = accounts->UserData();
        rollCount = account.LastBaseClaimableLootboxRollCount + account.LastExtraClaimableLootboxRollCount;
    }
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        if (LootBoxRollingSlotUI* slot = _slots[i].Get())
        {
            // With 2 base and 1 extra rolls, markers 0 to 2 are switched on and the others off.
            slot->gameObject().SetActive(static_cast<std::int32_t>(i) < rollCount);
        }
    }
    _roll.Set(tier, rollCount, _random);
    std::string steps;
    for (std::int32_t step : _roll.RisingSteps())
    {
        steps += (steps.empty() ? "" : ", ") + std::to_string(step);
    }
    Core::DebugPrint::Log(kLogTag,
                          "roll count : " + std::to_string(rollCount) + " / increase range : " +
                              std::to_string(static_cast<int>(tier) - static_cast<int>(_roll.StartTier())) +
                              " / target tier : " + Engine::Data::EnumToString(tier) +
                              " / increase timing : " + steps);
    ShowingLootBoxTier();
}

bool MatchLootBoxOpenUI::TryUpgradeBoxSequence(Engine::Data::LootBoxTier& showingTier)
{
    const bool stepped = _roll.TryStep();
    showingTier = _roll.ShowingTier();
    if (stepped)
    {
        ShowingLootBoxTier();
    }
    return stepped;
}

void MatchLootBoxOpenUI::ShowingLootBoxTier()
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        if (LootBoxRollingSlotUI* slot = _slots[i].Get())
        {
            // The state is true for steps still to come: after 2 steps, markers 0 and 1 get false
            // and the rest true.
            slot->SetState(static_cast<std::int32_t>(i) >= _roll.ProceedCount());
        }
    }
}

} // namespace Vantrel::UI::Rewards
