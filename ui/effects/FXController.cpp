/*
 * Runs an effect as a small state machine stepped by Update: waiting for the flag, then counting
 * `_left` down. A flag set during a run stays set and starts the next run once this one ends.
 */
#include "ui/effects/FXController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "ui/effects/ShockWaveSphere.h"

namespace Vantrel::Effects
{

void FXController::Update()
{
    if (_running)
    {
        _left -= Platform::Time::DeltaTime();
        // With a duration of 1 and frames of 0.4 seconds, `_left` goes 0.6, 0.2, -0.2, so the
        // third update ends the run.
        if (_left > 0.0f)
        {
            return;
        }
        _running = false;
        if (Platform::ParticleSystem* particles = targetParticle.Get(); particles != nullptr)
        {
            particles->gameObject().SetActive(false);
        }
        // Control falls through from here, so a waiting flag restarts the effect in this same
        // update.
        isEffectEnded = true;
    }
    if (!isEffectEnded || !toggleEffectOn)
    {
        return;
    }
    toggleEffectOn = false;
    isEffectEnded = false;
    if (Platform::ParticleSystem* particles = targetParticle.Get(); particles != nullptr)
    {
        particles->gameObject().SetActive(true);
        particles->Play();
    }
    if (ShockWaveSphere* growing = sphere.Get(); growing != nullptr)
    {
        growing->StartScaling();
    }
    _running = true;
    _left = duration;
}

} // namespace Vantrel::Effects
