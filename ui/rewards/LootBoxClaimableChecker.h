#pragma once

#include "framework/core/PlainSingleton.h"
#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "platform/async/Task.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// Claims the match loot boxes after a matchmade race and tells the result screen whether a box ticket can be
// used. One claim runs at a time; the boxes open on the loot-box screen with the tier roll in front of the
// first. The process's one instance registers itself as the checker of the seam when it is made.
class LootBoxClaimableChecker final : public Core::PlainSingleton<LootBoxClaimableChecker>,
                                      public ILootBoxClaimableChecker
{
public:
    static constexpr const char* kLogTag = "TryClaimLootBox";
    using Clock = std::chrono::system_clock;

    // The process's one checker, made on first use.
    using Core::PlainSingleton<LootBoxClaimableChecker>::Instance;

    LootBoxClaimableChecker() = default;
    ~LootBoxClaimableChecker() override;

    // Claims every claimable match loot-box task in one call and opens the boxes; false when there is none
    // or a claim is running. onClaimed is not run. A failed call reaches the caller.
    Platform::Task<bool> TryClaimLootBox(std::function<void()> onClaimed) override;
    // The local player came through matchmaking, the mode is the main mode, and a ticket is in stock or its
    // refill time has passed.
    bool IsBoxTicketAvailable() const override;

    // The match loot-box tasks the account can claim, in the table's order.
    static std::vector<std::string> ClaimableTaskIds();
    bool IsClaiming() const { return _isClaimLootBoxProcessing; }
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

    void InitializeSingleton() override { ILootBoxClaimableChecker::SetInstance(this); }

private:
    bool _isClaimLootBoxProcessing = false;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
};

} // namespace Vantrel::UI::Rewards
