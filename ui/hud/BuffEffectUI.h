#pragma once

#include "match/core/ui/hud/IBuffEffectUI.h"
#include "platform/engine/Cloneable.h"
#include "ui/hud/EffectTarget.h"
#include "ui/hud/EffectUIObject.h"

namespace Vantrel::UI
{

// A buff's marker over a runner: each frame, while the runner lives, it stands at the screen point over the
// runner's head (its position raised by its controller's height); once the runner dies or goes it stays
// where it was.
class BuffEffectUI final : public Platform::Cloneable<BuffEffectUI, EffectUIObject>, public IBuffEffectUI
{
public:
    BuffEffectUI() = default;
    BuffEffectUI(const BuffEffectUI& other) : Cloneable(other), IBuffEffectUI() {}

    void SetTarget(Engine::IAgent* target) override;
    Engine::IAgent* Target() const { return _targetAgent.Get(); }

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    EffectTarget _targetAgent;
};

} // namespace Vantrel::UI
