#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "ui/effects/CAMDATA.h"

namespace Vantrel::Effects
{

// Speed lines as particles, driven by the camera's motion (nothing without a camera): the particles' x and
// y drift eases (critically damped, over _smoothTime) towards -(motion x _speedMul), z 0; the emission rate
// multiplier is _emissionValue times the larger of the axes' (|motion| - _cutSpeed) / (_maxSpeed -
// _cutSpeed), clamped to 0..1. Both modules are switched on.
class TEMP_SpeedConcentrationLine_Particle : public Platform::Cloneable<TEMP_SpeedConcentrationLine_Particle>
{
public:
    TEMP_SpeedConcentrationLine_Particle() = default;
    TEMP_SpeedConcentrationLine_Particle(const TEMP_SpeedConcentrationLine_Particle& other) = default;

    Platform::Ref<Platform::ParticleSystem> _ps;
    VANTREL_FIELD_NAMED(TEMP_SpeedConcentrationLine_Particle, _ps, "ps");
    Platform::Ref<Platform::Camera> _cam;
    VANTREL_FIELD_NAMED(TEMP_SpeedConcentrationLine_Particle, _cam, "cam");
    Platform::Vector2 _maxSpeed{0.25f, 0.3f};
    VANTREL_FIELD(TEMP_SpeedConcentrationLine_Particle, _maxSpeed);
    Platform::Vector2 _cutSpeed{0.2f, 0.25f};
    VANTREL_FIELD(TEMP_SpeedConcentrationLine_Particle, _cutSpeed);
    float _speedMul = 0.1f;
    VANTREL_FIELD(TEMP_SpeedConcentrationLine_Particle, _speedMul);
    float _smoothTime = 0.2f;
    VANTREL_FIELD(TEMP_SpeedConcentrationLine_Particle, _smoothTime);
    float _emissionValue = 15.0f;
    VANTREL_FIELD(TEMP_SpeedConcentrationLine_Particle, _emissionValue);

    const CAMDATA& CameraData() const { return _camData; }

protected:
    void Update() override;

private:
    CAMDATA _camData;
    Platform::Vector3 _curCamPos;
    Platform::Vector3 _smoothdampVol;
};

} // namespace Vantrel::Effects
