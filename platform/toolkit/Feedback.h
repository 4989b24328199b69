#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// One effect of a feedback player (a sound, a particle burst): the player plays every enabled feedback on
// its object and below, in component order, at one position with one intensity, and stops them together.
class Feedback : public Behaviour
{
public:
    virtual void PlayFeedback(const Vector3& position, float intensity) = 0;
    virtual void StopFeedback() {}

protected:
    Feedback() = default;
    Feedback(const Feedback& other) : Behaviour(other) {}
};

} // namespace Vantrel::Platform
