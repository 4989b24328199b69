#pragma once

#include "level/RailObjectMode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

class PlatformObject;

// An object the level put on a rail: the direction it sets off in and the place it goes back to on every
// reset.
struct StartObjectInfo
{
    Platform::Ref<Platform::Transform> Target;
    Platform::Ref<PlatformObject> Platform;
    RailObjectMode Mode = RailObjectMode::Normal;
    Platform::Vector3 Position;
};

} // namespace Vantrel::Engine
