#pragma once

#include "data/tables/LootBoxTier.h"
#include "definition/reward.pb.h"

#include <functional>
#include <vector>

namespace Vantrel::UI
{

// The loot-box opening, as the shop's purchase shows a bought box. The screen registers itself as the
// process's one instance.
class ILootBoxRewardUI
{
public:
    // One box to open: its tier and the rewards the backend granted for it, as received.
    struct Box
    {
        Engine::Data::LootBoxTier Tier = Engine::Data::LootBoxTier::Common;
        std::vector<frontend::RewardClaimEntry> Entries;
    };

    virtual ~ILootBoxRewardUI() = default;

    // Shows the boxes in order and keeps onClose for when the screen closes.
    virtual void Open(std::vector<Box> boxes, std::function<void()> onClose) = 0;

    static ILootBoxRewardUI* Instance() { return Slot(); }
    static void SetInstance(ILootBoxRewardUI* screen) { Slot() = screen; }

private:
    static ILootBoxRewardUI*& Slot()
    {
        static ILootBoxRewardUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
