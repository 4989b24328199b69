/*
 * Announces on the event bus that an object took damage, carrying its health before and after.
 * Trigger overwrites each field of the event that Instance returns, so nothing from an earlier hit
 * remains.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

class VTObject;

// An object took damage from an instigator.
struct VTDamageTakenEvent : Platform::BusEvent<VTDamageTakenEvent>
{
    Platform::Ref<VTObject> AffectedObject;
    Platform::Ref<Platform::GameObject> Instigator;
    float CurrentHealth = 0.0f;
    float DamageCaused = 0.0f;
    float PreviousHealth = 0.0f;
    bool IsCritical = false;

    static void Trigger(VTObject* affectedObject, Platform::GameObject* instigator, float currentHealth,
                        float damageCaused, float previousHealth, bool isCritical)
    {
        VTDamageTakenEvent& e = Instance();
        e.AffectedObject = affectedObject;
        e.Instigator = instigator;
        e.CurrentHealth = currentHealth;
        e.DamageCaused = damageCaused;
        e.PreviousHealth = previousHealth;
        e.IsCritical = isCritical;
        // Raise takes no arguments, so the fields must be filled before this call.
        Raise();
    }
};

} // namespace Vantrel::Engine
