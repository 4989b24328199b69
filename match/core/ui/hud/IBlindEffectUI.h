#pragma once

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::UI
{

// The blinded runner's own screen cover, on the pooled object of the blind buff's effect path: the status
// effects take the object from its pool and hand it the blinded runner. The HUD's overlay implements it.
class IBlindEffectUI
{
public:
    virtual ~IBlindEffectUI() = default;

    // Shows the cover over the target; the level (0 to 1, clamped) narrows its see-through window.
    virtual void SetBlind(Engine::IAgent* target, float normalizedLevel) = 0;
};

} // namespace Vantrel::UI
