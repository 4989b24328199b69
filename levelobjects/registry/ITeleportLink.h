#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine::LevelObjects
{

// A teleport area as the level's teleport links set it up: an entrance sends to a target, an exit receives.
class ITeleportLink
{
public:
    virtual ~ITeleportLink() = default;
    virtual void SetConnection(const Platform::Vector3& target) = 0;
    virtual void SetTeleport(bool isExit) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
