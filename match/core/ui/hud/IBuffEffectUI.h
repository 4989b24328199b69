#pragma once

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::UI
{

// A buff's marker over a runner (silence, another runner's blind), on the pooled object of the buff's effect
// path: the status effects take the object from its pool and hand it the runner it marks. The HUD's overlay
// implements it.
class IBuffEffectUI
{
public:
    virtual ~IBuffEffectUI() = default;

    // Shows the marker and keeps it over the target while the target lives.
    virtual void SetTarget(Engine::IAgent* target) = 0;
};

} // namespace Vantrel::UI
