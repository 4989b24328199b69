/*
 * Places a particle system at the played position and starts it, or stops it on request; intensity
 * has no effect.
 */
#include "platform/toolkit/ParticlesFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Vantrel::Platform
{

ParticleSystem* ParticlesFeedback::Particles()
{
    // The system is looked up on first need and then kept; while none is found, each call searches
    // again.
    if (_particles.Get() == nullptr)
    {
        _particles = GetComponentInChildren<ParticleSystem>(true);
    }
    return _particles.Get();
}

void ParticlesFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    (void)intensity;
    if (ParticleSystem* particles = Particles())
    {
        particles->transform().SetPosition(position);
        particles->Play();
    }
}

void ParticlesFeedback::StopFeedback()
{
    if (ParticleSystem* particles = Particles())
    {
        particles->Stop();
    }
}

} // namespace Vantrel::Platform
