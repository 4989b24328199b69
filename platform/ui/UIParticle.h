#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Vantrel::Platform
{

class ParticleSystem;

// Shows the particle systems on its object and below inside a screen canvas, scaled per axis by Scale3D (a
// screen effect sized to the overlay it belongs to). Particles are counted, not placed, so the window draws
// none yet; the scale and the systems are kept for it.
class UIParticle final : public Cloneable<UIParticle>
{
public:
    Vector3 Scale3D = Vector3::One();
    VANTREL_FIELD_NAMED(UIParticle, Scale3D, "scale3D");

    UIParticle() = default;
    UIParticle(const UIParticle& other) = default;

    // The systems it shows: those on its object and below, active or not.
    std::vector<ParticleSystem*> Particles() const;
};

} // namespace Vantrel::Platform
