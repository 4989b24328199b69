#pragma once

#include "match/core/ui/hud/ISnipeCrosshairEffectUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "ui/hud/EffectTarget.h"
#include "ui/hud/EffectUIObject.h"

#include <vector>

namespace Vantrel::UI
{

// The sniper shot's crosshair: shown with the row its snipe gave it (particle scale, a removal after the
// row's life), it follows its target like a buff marker, and each of its particle systems is sped up or
// slowed so that it plays exactly once over the effect's life.
class SnipeCrosshairEffectUI final : public Platform::Cloneable<SnipeCrosshairEffectUI, EffectUIObject>,
                                     public ISnipeCrosshairEffectUI
{
public:
    SnipeCrosshairEffectUI() = default;
    SnipeCrosshairEffectUI(const SnipeCrosshairEffectUI& other);

    void SetEffectUIData(const Engine::Data::EffectUIData* data) override
    {
        EffectUIObject::SetEffectUIData(data);
    }
    void Show(Engine::IAgent& target) override;
    Engine::IAgent* Target() const { return _targetAgent.Get(); }

protected:
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::Ref<Platform::ParticleSystem>> _particles;
    VANTREL_FIELD(SnipeCrosshairEffectUI, _particles);
    EffectTarget _targetAgent;
};

} // namespace Vantrel::UI
