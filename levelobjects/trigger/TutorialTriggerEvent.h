#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// The local player's runner entered a tutorial trigger: its trigger id and number, which the tutorial's
// waiting command compares. Source is the trigger's session (none in a scene without one).
struct TutorialTriggerEvent : Platform::BusEvent<TutorialTriggerEvent>
{
    int TriggerID = 0;
    int TriggerNumber = 0;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(int triggerID, int triggerNumber,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        TutorialTriggerEvent& e = Instance();
        e.TriggerID = triggerID;
        e.TriggerNumber = triggerNumber;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
