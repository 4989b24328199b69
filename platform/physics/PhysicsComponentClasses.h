#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes the physics layer's components usable in prefab descriptions: "BoxCollider", "SphereCollider",
// "CapsuleCollider", "CharacterController" (each with the collider's "isTrigger") and "Rigidbody".
class PhysicsComponentClasses
{
public:
    PhysicsComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
