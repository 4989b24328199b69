#pragma once

namespace Vantrel::Engine::StatusEffect
{

// What a plain kind does to its target when it starts and ends.
struct PlainStatusEffectSteps
{
    // Without a resolved target the activation only deactivates.
    bool NeedsTarget = true;
    bool CancelsWire = false;
    // Activation sets the target's condition to Damaged; deactivation puts it back.
    bool Damages = false;
    // Activation zeroes velocity and input direction.
    bool Stops = false;
    // Activation makes the runner stumble.
    bool Stumbles = false;
    // Deactivation puts a Damaged condition back to Normal (also without Damages).
    bool Undamages = false;
    // Once expired the effect stays expired.
    bool LatchedExpiry = true;
    // The runner moves whatever the buff row says.
    bool AlwaysMoves = false;
    bool CanBeTargeted = true;
};

} // namespace Vantrel::Engine::StatusEffect
