#pragma once

#include <vector>

namespace Vantrel::Platform
{

class ControllerMotor;
class PhysicsWorld;
struct ColliderSlot;

// Lets solid colliders that were moved by code (static ones or those of kinematic bodies) push the character
// controllers in their way. The mover's motion since the last synchronisation is replayed in small enough
// parts (a quarter of the controller's radius at the mover's farthest point) that a fast or turning mover
// cannot pass through a controller; at each part an overlapped controller is pushed out, as far as the rest
// of the world lets it go. A mover whose farthest point travelled more than kTeleport in one synchronisation
// was put somewhere else rather than moved: it only pushes out the controllers it overlaps where it ended up.
class KinematicPusher
{
public:
    KinematicPusher(PhysicsWorld& world, const ControllerMotor& motor) : _world(world), _motor(motor) {}

    void Push(const std::vector<ColliderSlot*>& movers, const std::vector<ColliderSlot*>& controllers) const;

    static constexpr int kMaxParts = 64;
    static constexpr float kTeleport = 2.0f;

private:
    void PushOne(ColliderSlot& mover, ColliderSlot& controller) const;

    PhysicsWorld& _world;
    const ControllerMotor& _motor;
};

} // namespace Vantrel::Platform
