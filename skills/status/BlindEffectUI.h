#pragma once

#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::UI
{

// The blinded runner's own screen cover: which runner it blinds and how far the cover has faded in (0 to 1).
// A placeholder look until the HUD's own art lands.
class BlindEffectUI final : public Platform::Cloneable<BlindEffectUI>
{
public:
    BlindEffectUI() = default;
    BlindEffectUI(const BlindEffectUI& other) : Cloneable(other) {}

    void SetBlind(Engine::IAgent* target, float amount);
    Engine::IAgent* Target() const { return _target; }
    float Amount() const { return _amount; }

private:
    Engine::IAgent* _target = nullptr;
    float _amount = 0.0f;
};

} // namespace Vantrel::UI
