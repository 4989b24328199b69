#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/async/Task.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkTransformController.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/IControllerColliderHitHandler.h"
#include "platform/physics/Rigidbody.h"

namespace Vantrel::Engine::Item
{

// The rolling ball item: released at its user along its row's direction, it is moved by its own character
// mover with collisions (its networked transform carries the state authority's pose to the other peers).
// Dropped straight down onto a slope it turns downhill and rolls; it hits every runner it overlaps, again
// every contact interval, until a wall or a ceiling of the level, its lifetime or a level object ends it.
// Then it explodes on every peer, and the state authority gives every runner inside its "explosion_size" box
// (its user too) the level's buffs and damage. A ball spawned inside the ground is lifted out first.
class RollingBall final : public Platform::Cloneable<RollingBall, ItemEffect>,
                          public Platform::IControllerColliderHitHandler
{
public:
    static constexpr int OVERLAP_COLLIDERS = 10;
    static constexpr float ROLLING_SOUND_DELAY = 0.5f;
    // Contacts whose normal points up less than this are walls or ceilings.
    static constexpr float WALL_NORMAL_Y = 1e-3f;

    RollingBall() = default;
    RollingBall(const RollingBall& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    bool IsValidCollision(int colliderHash) const override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnControllerColliderHit(const Platform::ControllerColliderHit& hit) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // Spawn-time unsticking: a ball inside the ground rises by the row's x offset when there is room above,
    // else steps back against its direction by as much.
    void SetPositionByCollisionOnSpawn();
    bool IsStuckOnGround() const;
    bool IsSpaceOverGroundFree() const;
    // No collider of the layer "Ground" in the box.
    static bool IsFreeSpaceOnPosition(const Platform::Vector3& position,
                                      const Platform::Vector3& halfExtents);

    const Platform::Vector3& ExplosionAreaSize() const { return _explosionAreaSize; }
    Platform::CollisionFlags LastCollisionFlags() const { return _collisionFlags; }
    // The model's mirroring: negative when it faces right.
    float ModelScaleX() const;

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Task<void> PlayRollingSound(Platform::CancellationToken token);
    void FaceModel(float directionX);
    void Explode(Platform::Net::NetworkRunner& runner);
    // A sideways contact that is a wall in front or a ceiling above it bursts the ball (state authority).
    void ProbeWallAndCeiling();
    // A ball falling straight down turns downhill on a slope under it (state authority).
    void TurnDownhill();
    Platform::Quaternion Facing() const;
    float ScaleX() const;
    float ScaleY() const;

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(RollingBall, _model);
    Platform::Ref<Platform::Net::NetworkTransformController> _networkTransformController;
    VANTREL_FIELD(RollingBall, _networkTransformController);
    Platform::Ref<Platform::CharacterController> _controller;
    VANTREL_FIELD(RollingBall, _controller);
    Platform::Ref<Platform::Rigidbody> _rigidbody;
    VANTREL_FIELD(RollingBall, _rigidbody);

    float _moveSpeed = 0.0f;
    Platform::Vector3 _effectGravitySpeed;
    Platform::Vector3 _moveAcceleration;
    Platform::Vector3 _explosionAreaSize;
    Platform::CollisionFlags _collisionFlags = Platform::CollisionFlags::None;
    int _idleSoundId = 0;
};

} // namespace Vantrel::Engine::Item
