#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Feedback.h"

namespace Vantrel::Platform
{

class ParticleSystem;

// A feedback that moves a particle system to the played position and plays it (with the systems below it);
// stopping the feedback stops their emission. Without a system set, the first one on the feedback's object
// or below is used.
class ParticlesFeedback final : public Cloneable<ParticlesFeedback, Feedback>
{
public:
    ParticlesFeedback() = default;
    ParticlesFeedback(const ParticlesFeedback& other) : Cloneable(other), _particles(other._particles) {}

    void SetParticles(ParticleSystem* particles) { _particles = particles; }

    void PlayFeedback(const Vector3& position, float intensity) override;
    void StopFeedback() override;

private:
    ParticleSystem* Particles();

    Ref<ParticleSystem> _particles;
    VANTREL_FIELD(ParticlesFeedback, _particles);
};

} // namespace Vantrel::Platform
