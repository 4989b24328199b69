#pragma once

namespace Vantrel::UI::Rewards
{

// The battle-pass progress on the lobby hub. It registers itself as the process's one instance.
class IBattlePassIndicator
{
public:
    virtual ~IBattlePassIndicator() = default;

    virtual void ShowProgress() = 0;

    static IBattlePassIndicator* Instance() { return Slot(); }
    static void SetInstance(IBattlePassIndicator* instance) { Slot() = instance; }

private:
    static IBattlePassIndicator*& Slot()
    {
        static IBattlePassIndicator* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Rewards
