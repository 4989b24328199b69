/*
 * Carries an object's new health to the event bus: Trigger sets both fields on the event from
 * Instance before Raise, which takes no arguments.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

class VTHealth;

// The health of an object changed.
struct VTHealthChangeEvent : Platform::BusEvent<VTHealthChangeEvent>
{
    Platform::Ref<VTHealth> AffectedHealth;
    float NewHealth = 0.0f;

    static void Trigger(VTHealth* affectedHealth, float newHealth)
    {
        VTHealthChangeEvent& e = Instance();
        e.AffectedHealth = affectedHealth;
        e.NewHealth = newHealth;
        Raise();
    }
};

} // namespace Vantrel::Engine
