/*
 * Turns the raycast target off at construction and gathers the particle systems afresh on every
 * call.
 */
#include "platform/ui/UIParticle.h"

#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Vantrel::Platform
{

UIParticle::UIParticle()
{
    SetRaycastTarget(false);
}

std::vector<ParticleSystem*> UIParticle::Particles() const
{
    return GetComponentsInChildren<ParticleSystem>(true);
}

} // namespace Vantrel::Platform
