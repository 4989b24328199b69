#pragma once

namespace Vantrel::Engine
{

class IAgent;

// The crown of crown-chaser mode as its carrier sees it.
class IVTCrown
{
public:
    virtual ~IVTCrown() = default;

    // The carrier was stunned, shocked or thrown: the crown falls.
    virtual void DropByHit() = 0;
    // The carrier touched another runner.
    virtual void OnCollisionWithCharacter(IAgent& other) = 0;
};

} // namespace Vantrel::Engine
