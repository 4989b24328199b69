#pragma once

namespace Vantrel::UI
{

// Opens the in-match runner-switching screen on the player's own peer when the state authority offers fresh
// runners at a round's end. The screen manager registers the process's one instance.
class IRunnerSwitchingScreen
{
public:
    virtual ~IRunnerSwitchingScreen() = default;

    virtual void Open() = 0;

    static IRunnerSwitchingScreen* Instance() { return Slot(); }
    static void SetInstance(IRunnerSwitchingScreen* screen) { Slot() = screen; }

private:
    static IRunnerSwitchingScreen*& Slot()
    {
        static IRunnerSwitchingScreen* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
