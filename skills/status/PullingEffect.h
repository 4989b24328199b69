#pragma once

#include "platform/engine/math/Vector3.h"
#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Platform
{
class CharacterController;
}

namespace Vantrel::Engine::StatusEffect
{

// A pull: the target is drawn toward its owner's body, and the owner toward the target's (or toward the hit
// point for a ground pull), until they meet or the buff ends. The speeds come from the skill level.
class PullingEffect final : public BaseStatusEffect
{
public:
    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data) override;
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override;
    void FixedUpdateNetwork() override;

private:
    Platform::Vector3 TargetPoint() const;
    IAgent* PulledAgent() const { return _groundTarget ? nullptr : TargetAgent(); }

    Platform::CharacterController* _ownerController = nullptr;
    Platform::CharacterController* _targetController = nullptr;
    IAgent* _ownerAgent = nullptr;
    Platform::Vector3 _toTarget;
    Platform::Vector3 _toOwner;
    float _targetPullingSpeed = 0.0f;
    float _ownerPullingSpeed = 0.0f;
    bool _groundTarget = false;
};

} // namespace Vantrel::Engine::StatusEffect
