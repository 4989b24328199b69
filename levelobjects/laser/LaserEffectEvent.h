#pragma once

#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// A laser of the cell changed its status on the server (with its aim), or its sweep took a speed step
// (ChangeInterval, with the new speed). The laser manager relays it to every peer.
struct LaserEffectEvent : Platform::BusEvent<LaserEffectEvent>
{
    enum class E : std::int32_t
    {
        FindTarget = 0,
        BeforeLaunch = 1,
        Launch = 2,
        AfterLaunch = 3,
        ChangeInterval = 4,
    };

    E EventType{};
    Platform::Vector2Int Grid;
    Platform::Vector3 Direction;
    float RotateSpeed = 0.0f;

    static void Trigger(E eventType, Platform::Vector2Int grid, const Platform::Vector3& direction,
                        float rotateSpeed)
    {
        LaserEffectEvent& e = Instance();
        e.EventType = eventType;
        e.Grid = grid;
        e.Direction = direction;
        e.RotateSpeed = rotateSpeed;
        Raise();
    }
};

} // namespace Vantrel::Engine::LevelObjects
