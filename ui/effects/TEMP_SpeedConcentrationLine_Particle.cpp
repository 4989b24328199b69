/*
 * Turns the camera motion held in _camData into two particle settings, a drift against that motion
 * and an emission rate, carrying the damping state in _smoothdampVol from one update to the next.
 */
#include "ui/effects/TEMP_SpeedConcentrationLine_Particle.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Effects
{
namespace
{
// The result may lie outside 0..1, so the caller clamps it: with cut 0.2 and max 0.25 a motion of
// 0.225 gives 0.5 and one of 0.1 gives -2. Equal bounds make it a step, which avoids dividing by
// zero.
float Ramp(float motion, float cut, float max)
{
    return max != cut ? (std::abs(motion) - cut) / (max - cut) : (std::abs(motion) >= cut ? 1.0f : 0.0f);
}
} // namespace

void TEMP_SpeedConcentrationLine_Particle::Update()
{
    Platform::Camera* camera = _cam.Get();
    Platform::ParticleSystem* particles = _ps.Get();
    if (camera == nullptr || particles == nullptr)
    {
        return;
    }
    _camData.Measure(camera->transform().Position(), _curCamPos);

    Platform::Vector3 drift = particles->VelocityOverLifetime();
    drift.x =
        Platform::Mathf::SmoothDamp(drift.x, -_camData.velocity.x * _speedMul, _smoothdampVol.x, _smoothTime);
    drift.y =
        Platform::Mathf::SmoothDamp(drift.y, -_camData.velocity.y * _speedMul, _smoothdampVol.y, _smoothTime);
    drift.z = 0.0f;
    particles->SetVelocityOverLifetime(drift);
    particles->SetVelocityOverLifetimeEnabled(true);

    const float rate = std::max(Ramp(_camData.velocity.x, _cutSpeed.x, _maxSpeed.x),
                                Ramp(_camData.velocity.y, _cutSpeed.y, _maxSpeed.y));
    particles->SetRateOverTimeMultiplier(_emissionValue * std::clamp(rate, 0.0f, 1.0f));
    particles->SetEmissionEnabled(true);
}

} // namespace Vantrel::Effects
