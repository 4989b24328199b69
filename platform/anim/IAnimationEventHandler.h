#pragma once

namespace Vantrel::Platform
{

struct AnimationEvent;

// A component that receives the animation events of the animator on its object. It answers true when it
// handled the event's function name.
class IAnimationEventHandler
{
public:
    virtual ~IAnimationEventHandler() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

} // namespace Vantrel::Platform
