#pragma once

namespace Vantrel::UI
{

// The tier overview of the lobby (every competitive tier and the player's place), as the tier badges open
// it. The screen registers itself as the process's one instance.
class IMMRTierUI
{
public:
    virtual ~IMMRTierUI() = default;

    virtual void Open() = 0;

    static IMMRTierUI* Instance() { return Slot(); }
    static void SetInstance(IMMRTierUI* screen) { Slot() = screen; }

private:
    static IMMRTierUI*& Slot()
    {
        static IMMRTierUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
