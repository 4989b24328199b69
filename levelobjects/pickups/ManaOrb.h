/*
 * Plugs the skill gauge into the hit sequence of OrbBase, with the same set of overrides as the
 * life orb but its own sound, level-data key and HUD gauge.
 */
#pragma once

#include "level/UserManaOrbSave.h"
#include "levelobjects/pickups/OrbBase.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// The mana orb: refills the skill gauge of a runner whose gauge is not full.
class ManaOrb final : public Platform::Cloneable<ManaOrb, OrbBase>,
                      public IFromInteractionSave<UserLevelEditor::UserManaOrbSave>
{
public:
    static constexpr int AcquireSoundId = 67;

    ManaOrb() = default;
    ManaOrb(const ManaOrb& other) : Cloneable(other), IFromInteractionSave(other) {}

    void SetUserData(const UserLevelEditor::UserManaOrbSave& save) override;

protected:
    bool GaugeNotFull(VTNetworkObjectController& runner) const override;
    void Recover(IAgent& agent) override;
    void ShowAcquisition(VTNetworkObjectController& runner) override;
    // Must match the key in the skill's level data exactly, because a failed lookup gives a
    // recovery of 0 and no error.
    const char* RecoveryKey() const override { return "skill_recovery_gauge"; }
    int SoundId() const override { return AcquireSoundId; }
    OrbAcquireEffectUIEvent::E RecoveredGauge() const override
    {
        return OrbAcquireEffectUIEvent::E::SkillGaugeRecovered;
    }
};

} // namespace Vantrel::Engine::LevelObjects
