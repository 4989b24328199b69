#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/LineRenderer.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

class VTNetworkObjectController;

// The pulling hook: its head leaves the owner's left hand and homes, in the x-y plane, on one target chosen
// at spawn (the first unranked targetable agent, else the nearest one inside the sight cone); a line joins
// hand and head. The first agent the head touches gets the level's buffs and damage and ends the hook;
// ground ends it too, and puts the buffs on the owner when the level says "pulling_ground_target".
// (Not the status effect of the same name, which drags the victim.)
class PullingEffect final : public Platform::Cloneable<PullingEffect, VTNetworkEffect>
{
public:
    static constexpr const char* HAND_BONE = "Bip001 L Hand";
    static constexpr float TARGET_ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};
    // Degrees, kept to 0.001 on the wire.
    Platform::Net::Networked<float> OwnerStartAngle{this, "OwnerStartAngle"};

    PullingEffect() = default;
    PullingEffect(const PullingEffect& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void Render() override;
    void LateUpdate() override;
    Platform::Vector3 GetRenderPosition(float floatTick) const override;
    void OnCloned(const Platform::CloneMap& map) override;

    // Aims the direction at the target's aim point (x and y of the 3D unit vector, z dropped).
    void UpdateDirection();
    // A parrying controller only while it is in the air; no controller never.
    static bool IsValidTarget(const VTNetworkObjectController* controller);

    void SetLineRenderer(Platform::LineRenderer* line) { _lineRenderer = line; }
    IAgent* ChosenTarget() const { return _target.Get(); }
    bool HasHit() const { return _isOnHit; }

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    IAgent* ChooseTarget() const;
    bool InsideSight(const Platform::Vector3& direction) const;
    Platform::Vector3 AimPoint() const;
    void ApplyGroundBuffs();

    float _sightAngle = 170.0f;
    VANTREL_FIELD_NAMED(PullingEffect, _sightAngle, "SIGHT_ANGLE");
    Platform::Ref<Platform::LineRenderer> _lineRenderer;
    VANTREL_FIELD(PullingEffect, _lineRenderer);
    Platform::Ref<Platform::CharacterController> _targetController;
    Platform::Ref<Platform::Transform> _originTransform;
    Platform::Vector3 _lineRendererSource;
    bool _isOnHit = false;
};

} // namespace Vantrel::Engine
