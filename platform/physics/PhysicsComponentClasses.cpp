/*
 * Puts the physics components into a component class registry under the names that data uses for
 * them. The collider classes are registered with Collider as a second type argument, so the
 * registry knows their shared base; Rigidbody is registered alone.
 */
#include "platform/physics/PhysicsComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Vantrel::Platform
{

void PhysicsComponentClasses::Register(ComponentClassRegistry& registry)
{
    registry.Register<BoxCollider, Collider>("BoxCollider");
    registry.Register<SphereCollider, Collider>("SphereCollider");
    registry.Register<CapsuleCollider, Collider>("CapsuleCollider");
    registry.Register<CharacterController, Collider>("CharacterController");
    registry.Register<MeshCollider, Collider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
}

} // namespace Vantrel::Platform
