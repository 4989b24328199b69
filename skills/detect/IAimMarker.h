#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The aim marker a target detector shows over its chosen target (a component of the marker's template).
class IAimMarker
{
public:
    virtual ~IAimMarker() = default;

    // Follows the target (shown) or, with none, stays at its overridden position.
    virtual void SetTarget(Platform::Transform* target) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The local position used while the marker has no target.
    virtual void SetOverridenPosition(const Platform::Vector3& localPosition) = 0;
};

} // namespace Vantrel::Engine
