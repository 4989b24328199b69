#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/LootBoxRollingSlotUI.h"
#include "ui/rewards/MatchLootBoxRoll.h"

#include <random>
#include <vector>

namespace Vantrel::UI::Rewards
{

// The tier-rolling panel in front of a match loot box's first box: one marker per roll step (the account's
// base and extra roll counts), one tap per step, the box shown climbing to the granted tier. Hiding the panel
// resets it, so a panel that was not set up offers no step.
class MatchLootBoxOpenUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "MatchLootBoxOpenUI";

    // Prepares the roll of a box of the tier with the account's roll steps.
    void SetMatchLootBox(Engine::Data::LootBoxTier tier);
    // One roll step; false when none is left. showingTier gets the tier shown now either way.
    bool TryUpgradeBoxSequence(Engine::Data::LootBoxTier& showingTier);
    Engine::Data::LootBoxTier ShowingTier() const { return _roll.ShowingTier(); }
    const MatchLootBoxRoll& Roll() const { return _roll; }
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

protected:
    void OnDisable() override { _roll.Reset(); }

private:
    void ShowingLootBoxTier();

    std::vector<Platform::Ref<LootBoxRollingSlotUI>> _slots;
    VANTREL_FIELD(MatchLootBoxOpenUI, _slots);
    MatchLootBoxRoll _roll;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace Vantrel::UI::Rewards
