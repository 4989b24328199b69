#pragma once

#include "definition/reward.pb.h"

#include <vector>

namespace Vantrel::UI
{

// The common reward popup, as the shop's purchase shows what it granted. The popup registers itself as the
// process's one instance.
class ICommonRewardPopupUI
{
public:
    virtual ~ICommonRewardPopupUI() = default;

    // Opens the popup with one reward slot per entry, in the given order.
    virtual void Open(std::vector<frontend::RewardClaimEntry> slots) = 0;

    static ICommonRewardPopupUI* Instance() { return Slot(); }
    static void SetInstance(ICommonRewardPopupUI* popup) { Slot() = popup; }

private:
    static ICommonRewardPopupUI*& Slot()
    {
        static ICommonRewardPopupUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
