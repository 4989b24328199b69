#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkRef.h"
#include "skills/effect/VTNetworkEffect.h"

#include <set>

namespace Vantrel::Engine
{

// Rivud's mark: the first enemy its volume accepts gets the level's buffs, and a marker visual is hung on it
// on every peer. The owner shows the activation visual at every spawn.
class RivudActiveSkillA final : public Platform::Cloneable<RivudActiveSkillA, VTNetworkEffect>
{
public:
    static constexpr int ACTIVATION_SOUND_ID = 49;

    Platform::Net::Networked<Platform::Net::PlayerRef> ActiveEffectPlayerRef{
        this, "ActiveEffectPlayerRef", &RivudActiveSkillA::OnSkillActiveSyncData};
    Platform::Net::Networked<Platform::Net::NetworkId> HitEffectPlayerId{
        this, "HitEffectPlayerId", &RivudActiveSkillA::OnRivudSkillHitSyncData};

    RivudActiveSkillA() = default;
    RivudActiveSkillA(const RivudActiveSkillA& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;

    IAgent* WinnerTarget() const { return _winnerTarget.Get(); }

private:
    void OnSkillActiveSyncData();
    void OnRivudSkillHitSyncData();
    void AttackTarget();
    void ApplyBuff();

    Platform::Net::NetworkRef<IAgent> _winnerTarget;
    std::set<Platform::Net::PlayerRef> _hitTargets;
};

} // namespace Vantrel::Engine
