#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "ui/effects/ShockWaveSphere.h"

namespace Vantrel::Effects
{

// A driver for trying an effect by hand: setting toggleEffectOn while the last run has ended switches the
// particle object on, plays it, starts the sphere's growth, and after `duration` seconds switches the
// particle object off again. Each setting of the flag starts one run.
class FXController : public Platform::Cloneable<FXController>
{
public:
    FXController() = default;
    FXController(const FXController& other) = default;

    bool toggleEffectOn = false;
    VANTREL_FIELD(FXController, toggleEffectOn);
    bool isEffectEnded = true;
    VANTREL_FIELD(FXController, isEffectEnded);
    float duration = 1.0f;
    VANTREL_FIELD(FXController, duration);
    Platform::Ref<Platform::ParticleSystem> targetParticle;
    VANTREL_FIELD(FXController, targetParticle);
    Platform::Ref<ShockWaveSphere> sphere;
    VANTREL_FIELD(FXController, sphere);

protected:
    void Update() override;

private:
    bool _running = false;
    float _left = 0.0f;
};

} // namespace Vantrel::Effects
