#pragma once

#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/engine/Event.h"

namespace Vantrel::Engine
{

// What the animator state behaviours of a runner see of its agent (found above the animator). The agent
// implements it; the behaviours read the movement state and may hand it over to a follow-up state.
class IAnimationAgent
{
public:
    virtual ~IAnimationAgent() = default;

    virtual ObjectStates::MovementStates AnimMovementState() const = 0;
    // Lasts only where the agent's state is owned (the state authority).
    virtual void SetAnimMovementState(ObjectStates::MovementStates state) = 0;
    // The agent can be used (its object is active and its networked object valid).
    virtual bool IsAnimAgentValid() const = 0;
    virtual bool IsAnimAgentGrounded() const = 0;
    // The x component of the agent's velocity (the running axis).
    virtual float AnimHorizontalVelocity() const = 0;
    // This peer must not show the agent's effects: it has no input authority over the agent while the agent
    // holds a live stealth status effect.
    virtual bool IsHiddenFromThisPeer() const = 0;
    // Invoked when the agent's runner component is disabled.
    virtual Platform::Event<>& DisableAction() = 0;
};

} // namespace Vantrel::Engine
