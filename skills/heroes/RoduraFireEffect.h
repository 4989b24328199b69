#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"
#include "skills/effect/VTNetworkEffect.h"

#include <set>
#include <vector>

namespace Vantrel::Engine
{

// One of Rodura's fire eruptions: sized and given its stun length by the caster before its spawn completes,
// it stuns and damages each agent it catches once, and dissolves over the last part of its life.
class RoduraFireEffect final : public Platform::Cloneable<RoduraFireEffect, VTNetworkEffect>
{
public:
    static constexpr const char* DISSOLVE_FLOAT = "_DissolveControl_ForAnim";

    RoduraFireEffect() = default;
    RoduraFireEffect(const RoduraFireEffect& other) : Cloneable(other), _transitionTime(other._transitionTime)
    {
    }

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;

    // State authority, before the spawn completes.
    void SetStunDurationAndColliderRadius(float stunDuration, float radius);

    float StunDuration() const { return _stunDuration; }
    float TransitionTime() const { return _curTransitionTime; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Task<void> UpdateTransitionTime(Platform::CancellationToken token);

    std::set<Platform::Net::PlayerRef> _hitTargetID;
    std::vector<Platform::Ref<Platform::Renderer>> _renderers;
    float _stunDuration = 0.0f;
    float _transitionTime = 0.5f;
    VANTREL_FIELD(RoduraFireEffect, _transitionTime);
    float _curTransitionTime = 0.5f;
};

} // namespace Vantrel::Engine
