#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "ui/hud/EffectUIObject.h"

namespace Vantrel::UI
{

// The flash of a sniper shot at a world place, shown at that place's screen point.
class SnipeShotEffectUI final : public Platform::Cloneable<SnipeShotEffectUI, EffectUIObject>
{
public:
    SnipeShotEffectUI() = default;
    SnipeShotEffectUI(const SnipeShotEffectUI& other) : Cloneable(other) {}

    void Show(const Platform::Vector3& position);
};

} // namespace Vantrel::UI
