#include "platform/physics/PhysicsPeer.h"

#include "platform/physics/PhysicsWorld.h"

namespace Vantrel::Platform
{

PhysicsPeer::~PhysicsPeer()
{
    if (std::shared_ptr<PhysicsWorld> world = _world.lock())
    {
        world->ReleasePeer(_id);
    }
}

std::uint32_t PhysicsPeer::Id()
{
    if (_id != 0 && !_world.expired())
    {
        return _id;
    }
    _id = 0;
    _world.reset();
    if (PhysicsWorld* world = PhysicsWorld::Current())
    {
        _world = PhysicsWorld::CurrentWeak();
        _id = world->NewPeer();
    }
    return _id;
}

} // namespace Vantrel::Platform
