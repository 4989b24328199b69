#pragma once

namespace Vantrel::UI::Rewards
{

// The account-level reward window. It registers itself as the process's one instance.
class IAccountLevelRewardUI
{
public:
    virtual ~IAccountLevelRewardUI() = default;

    virtual void Open() = 0;

    static IAccountLevelRewardUI* Instance() { return Slot(); }
    static void SetInstance(IAccountLevelRewardUI* instance) { Slot() = instance; }

private:
    static IAccountLevelRewardUI*& Slot()
    {
        static IAccountLevelRewardUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Rewards
