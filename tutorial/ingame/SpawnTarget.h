#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Turns the local runner's place into the place of something the course puts beside it: a dummy runner or
// a screen effect.
class SpawnTarget
{
public:
    virtual ~SpawnTarget() = default;

    virtual Platform::Vector3 GetTargetPosition(const Platform::Vector3& source) const = 0;
    // The source rotation unless a target turns it.
    virtual Platform::Quaternion GetTargetRotation(const Platform::Quaternion& source) const
    {
        return source;
    }
};

} // namespace Vantrel::Engine::Tutorial::InGame
