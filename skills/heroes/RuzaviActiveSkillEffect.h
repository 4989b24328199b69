#pragma once

#include "platform/anim/Animator.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/heroes/RuzaviHitData.h"

#include <set>
#include <vector>

namespace Vantrel::Engine
{

// Ruzavi's ring of ghosts: it follows Ruzavi and gives her a shield that counts the hits it absorbs; each
// enemy entering it is struck once. Every absorbed hit and every strike uses up a ghost, whose figure plays
// its end; the ring despawns when none is left.
class RuzaviActiveSkillEffect final : public Platform::Cloneable<RuzaviActiveSkillEffect, VTNetworkEffect>
{
public:
    static constexpr const char* END_TRIGGER = "end";

    Platform::Net::Networked<RuzaviHitData> HitData{this, "RuzaviHitData",
                                                    &RuzaviActiveSkillEffect::OnRuzaviHitData};

    RuzaviActiveSkillEffect() = default;
    RuzaviActiveSkillEffect(const RuzaviActiveSkillEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // State authority: one ghost used up by the player.
    void UpdateRemainedGhostCount(Platform::Net::PlayerRef player);
    std::size_t FigureCount() const { return _ghostAnims.size(); }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void OnRuzaviHitData();
    void ApplyOwnerShield();
    void AttackSlow();
    void ShowHitEffect();
    Platform::Task<void> ShowGhostAnim(Platform::CancellationToken token);
    Platform::Task<void> HideGhostAnim(Platform::CancellationToken token);

    Platform::Ref<Platform::GameObject> _effectObj;
    VANTREL_FIELD(RuzaviActiveSkillEffect, _effectObj);
    int _maxGhostCount = 0;
    float _ghostSpawn = 0.33f;
    VANTREL_FIELD(RuzaviActiveSkillEffect, _ghostSpawn);
    float _ghostPosY = 0.0f;
    VANTREL_FIELD(RuzaviActiveSkillEffect, _ghostPosY);
    std::vector<Platform::Ref<Platform::Animator>> _ghostAnims;
    std::set<Platform::Net::PlayerRef> _hitTargetID;
    std::int32_t _ownerBuffId = 0;
};

} // namespace Vantrel::Engine
