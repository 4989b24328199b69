#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"

#include <set>

namespace Vantrel::Engine
{

// The mass-silence item: an area against its user's runner. After its delay every runner inside (the base's
// friendly rule aside) gets the level's buffs and damage once (state authority); every peer shows the hit
// visual once on each runner caught. A hit does not end it; its lifetime does.
class MassSilence final : public Platform::Cloneable<MassSilence, ItemEffect>
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    MassSilence() = default;
    MassSilence(const MassSilence& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    // Every peer: contacts are checked on each peer, so that each shows its hit visuals.
    void OnTriggerStay(Platform::Collider& other) override;

    std::size_t HitVisualsShown() const { return _effectHitTargets.size(); }

private:
    float _activationDelay = 0.25f;
    VANTREL_FIELD(MassSilence, _activationDelay);
    std::set<const IAgent*> _effectHitTargets;
};

} // namespace Vantrel::Engine
