#pragma once

#include "levelobjects/platform/PlatformObjectTrigger.h"

namespace Vantrel::Engine
{

// A moving platform's trigger: as the platform trigger, except that a dead runner coming in is not taken.
class MovingPlatformTrigger : public Platform::Cloneable<MovingPlatformTrigger, PlatformObjectTrigger>
{
public:
    MovingPlatformTrigger() = default;
    MovingPlatformTrigger(const MovingPlatformTrigger& other) = default;

    void OnTriggerEnter(Platform::Collider& other) override;
};

} // namespace Vantrel::Engine
