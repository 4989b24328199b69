#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// One of Ruzavi's ghosts: after a quarter second it homes on its runner for "homing_time", then flies
// straight on, and hits the first enemy it touches with the level's buffs and damage, once on any peer.
class RuzaviGhostEffect final : public Platform::Cloneable<RuzaviGhostEffect, VTNetworkEffect>
{
public:
    Platform::Net::Networked<Platform::Net::NetworkId> TargetId{this, "TargetId"};
    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};
    Platform::Net::Networked<Platform::Net::TickTimer> HomingTimer{this, "HomingTimer"};

    RuzaviGhostEffect() = default;
    RuzaviGhostEffect(const RuzaviGhostEffect& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    bool HasHit() const { return _onHit; }
    float MoveSpeed() const { return _moveSpeed; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void UpdateDirectionPosition();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(RuzaviGhostEffect, _model);
    float _activationDelay = 0.25f;
    VANTREL_FIELD(RuzaviGhostEffect, _activationDelay);
    bool _onHit = false;
    float _moveSpeed = 0.0f;
    float _rotateSpeed = 240.0f;
    VANTREL_FIELD(RuzaviGhostEffect, _rotateSpeed);
    Platform::Vector3 _targetPos;
};

} // namespace Vantrel::Engine
