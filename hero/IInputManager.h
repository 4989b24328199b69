#pragma once

namespace Vantrel::Engine
{

// What the runner needs of the control layouts: whether the layout runs on its own, and the controls shown
// or hidden. The control layouts register the process's one instance; without one the player steers.
class IInputManager
{
public:
    virtual ~IInputManager() = default;

    virtual bool IsAutoRunning() const = 0;
    virtual void HideInput() = 0;
    virtual void ShowInput() = 0;

    static IInputManager* Instance() { return Slot(); }
    static void SetInstance(IInputManager* manager) { Slot() = manager; }

private:
    static IInputManager*& Slot()
    {
        static IInputManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
