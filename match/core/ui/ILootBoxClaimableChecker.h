#pragma once

#include "platform/async/Task.h"

#include <functional>

namespace Vantrel::UI
{

// Claims the match loot boxes that are ready. It registers itself as the process's one instance.
class ILootBoxClaimableChecker
{
public:
    virtual ~ILootBoxClaimableChecker() = default;

    // Claims, one request at a time, every match loot box ready to be claimed and opens them (onClaimed runs
    // for each); answers whether any was claimed.
    virtual Platform::Task<bool> TryClaimLootBox(std::function<void()> onClaimed) = 0;
    // Whether the match's loot box may be claimed: the local player came through matchmaking, the mode is
    // the main mode, and a box ticket is in stock or its refill time has passed.
    virtual bool IsBoxTicketAvailable() const = 0;

    static ILootBoxClaimableChecker* Instance() { return Slot(); }
    static void SetInstance(ILootBoxClaimableChecker* instance) { Slot() = instance; }

private:
    static ILootBoxClaimableChecker*& Slot()
    {
        static ILootBoxClaimableChecker* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
