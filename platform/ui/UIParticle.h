#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace Vantrel::Platform
{

class ParticleSystem;

// The graphic that shows the particle systems on its object and below inside a screen canvas, in its place
// of the canvas's drawing order: a particle's position in its system's space (offset by the system's local
// position under this object), scaled per axis by Scale3D, is canvas units from the middle of this object's
// rectangle; each is a StartSize square (times the scale) of its start colour times the graphic's colour.
// It is no raycast target unless made one, so an effect over a screen lets the pointer through.
class UIParticle final : public Cloneable<UIParticle, Graphic>
{
public:
    Vector3 Scale3D = Vector3::One();
    VANTREL_FIELD_NAMED(UIParticle, Scale3D, "scale3D");

    UIParticle();
    UIParticle(const UIParticle& other) = default;

    // The systems it shows: those on its object and below, active or not.
    std::vector<ParticleSystem*> Particles() const;
};

} // namespace Vantrel::Platform
