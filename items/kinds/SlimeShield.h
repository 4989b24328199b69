#pragma once

#include "items/kinds/ShellItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The slime-shield item: a slime shell under its user's runner while the slime-shield status it gives at
// spawn lasts. An opposing runner's touch (or a level object's destruction) ends the status, which takes
// the shell away; however the shell ends, the state authority spawns its explosion in its place.
class SlimeShield final : public Platform::Cloneable<SlimeShield, ShellItemEffect>
{
public:
    static constexpr float ACTIVATION_DELAY_SECONDS = 0.05f;

    SlimeShield() = default;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    // An opposing runner's touch (state authority): the shell is hit.
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;

    Data::BuffType ShieldType() const override { return Data::BuffType::SlimeShield; }
    void StartBoostOnBadStatusBlock() override {}
    void ShowHitEffect() override {}

    // The level's owner buffs to the user (state authority, with a skill row and the user's runner).
    void ApplyShieldToOwner();
    // The end effect row's explosion at the shell's place (state authority).
    void SpawnExplosionEffect();

protected:
    float ActivationDelaySeconds() const override { return ACTIVATION_DELAY_SECONDS; }
    // Hit or destroyed (every peer): the user's slime-shield status goes, and with it the shell; the base's
    // despawn on a hit is not wanted here.
    void OnStateChanged() override;
};

} // namespace Vantrel::Engine
