#pragma once

namespace Vantrel::Engine
{

// A player's offer to switch to another runner after a death, as the runner's despawn reaches it.
class IRunnerSwitchingOffer
{
public:
    virtual ~IRunnerSwitchingOffer() = default;

    // State authority: offers the switch again; decreaseResetCount spends one of the player's resets.
    virtual void RPC_ResetRunnerSwitching(bool decreaseResetCount) = 0;
};

} // namespace Vantrel::Engine
