/*
 * Stores the blinded runner and the cover's strength, clamping the amount so that 1.4 becomes 1.
 */
#include "skills/status/BlindEffectUI.h"

#include <algorithm>

namespace Vantrel::UI
{

void BlindEffectUI::SetBlind(Engine::IAgent* target, float amount)
{
    _target = target;
    _amount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Vantrel::UI
