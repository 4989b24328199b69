#pragma once

namespace Vantrel::UI::Rewards
{

// The welcome attendance rewards. It registers itself as the process's one instance.
class IWelcomeAttendanceUI
{
public:
    virtual ~IWelcomeAttendanceUI() = default;

    // Whether a day's reward is ready to claim.
    virtual bool HasClaimableReward() const = 0;

    static IWelcomeAttendanceUI* Instance() { return Slot(); }
    static void SetInstance(IWelcomeAttendanceUI* instance) { Slot() = instance; }

private:
    static IWelcomeAttendanceUI*& Slot()
    {
        static IWelcomeAttendanceUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Rewards
