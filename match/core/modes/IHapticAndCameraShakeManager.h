#pragma once

#include "match/core/modes/HapticTriggerEvent.h"

namespace Vantrel::Engine
{

// Plays the haptic and camera shake configured for a moment of the match. The mode subsystem registers the
// process's one instance; without one nothing plays.
class IHapticAndCameraShakeManager
{
public:
    virtual ~IHapticAndCameraShakeManager() = default;

    virtual void Execute(HapticTriggerEvent triggerEvent) = 0;

    static IHapticAndCameraShakeManager* Instance() { return Slot(); }
    static void SetInstance(IHapticAndCameraShakeManager* manager) { Slot() = manager; }

private:
    static IHapticAndCameraShakeManager*& Slot()
    {
        static IHapticAndCameraShakeManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
