#pragma once

#include "items/kinds/ShellItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

class IAgent;

// The speed-shield item: a shell under its user's runner while the speed-shield status it gives at spawn
// lasts. When that status ends because it blocked something, the user is first pushed forward along his
// facing by the level's "boost_speed"; every peer shows the shield's end when it goes.
class SpeedShield final : public Platform::Cloneable<SpeedShield, ShellItemEffect>
{
public:
    static constexpr float ACTIVATION_DELAY_SECONDS = 0.05f;

    SpeedShield() = default;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    Data::BuffType ShieldType() const override { return Data::BuffType::SpeedShield; }
    // The block's visual at the user and, on the state authority, the small boost along his facing.
    void StartBoostOnBadStatusBlock() override;
    void ShowHitEffect() override {}

    // The level's owner buffs to the user (state authority, with a skill row and the user's runner).
    void SetBuff();
    // A 3D sound at the shield, once at a time; ids below 0 play nothing.
    void PlaySoundWithID(int soundID);
    // The user's runner on this peer; none without an owner or its object.
    IAgent* OwnerController() const;

protected:
    float ActivationDelaySeconds() const override { return ACTIVATION_DELAY_SECONDS; }
};

} // namespace Vantrel::Engine
