#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// The ray of a laser's sight line and beam: the nearest solid collider of the mask along the ray. Runners
// of another session are passed through (peers that share a process share one physics world); trigger
// volumes never stop it.
class LaserRay
{
public:
    static constexpr int MaxHits = 8;

    LaserRay() = delete;

    static bool Cast(const Platform::Vector3& origin, const Platform::Vector3& direction, float length,
                     int mask, const Platform::Net::NetworkRunner* session, Platform::RaycastHit& hit);
};

} // namespace Vantrel::Engine::LevelObjects
