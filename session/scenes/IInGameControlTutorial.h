#pragma once

namespace Vantrel::Engine
{

// Whether the in-game control tutorial plays in this match: the match scene then loads the tutorial's own
// UI objects with its others. The tutorial subsystem registers the process's one instance; without one the
// tutorial never plays.
class IInGameControlTutorial
{
public:
    virtual ~IInGameControlTutorial() = default;

    virtual bool IsPlaying() const = 0;

    static IInGameControlTutorial* Instance() { return Slot(); }
    static void SetInstance(IInGameControlTutorial* tutorial) { Slot() = tutorial; }

private:
    static IInGameControlTutorial*& Slot()
    {
        static IInGameControlTutorial* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
