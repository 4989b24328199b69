/*
 * Plugs the life gauge into the hit sequence of OrbBase, which calls these overrides for the gauge
 * test, the sound, the look, the HUD event and the delayed refill.
 */
#pragma once

#include "level/UserLifeOrbSave.h"
#include "levelobjects/pickups/OrbBase.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// The life orb: restores hit points of a runner below its maximum.
class LifeOrb final : public Platform::Cloneable<LifeOrb, OrbBase>,
                      public IFromInteractionSave<UserLevelEditor::UserLifeOrbSave>
{
public:
    static constexpr int AcquireSoundId = 66;

    LifeOrb() = default;
    LifeOrb(const LifeOrb& other) : Cloneable(other), IFromInteractionSave(other) {}

    void SetUserData(const UserLevelEditor::UserLifeOrbSave& save) override;

protected:
    bool GaugeNotFull(VTNetworkObjectController& runner) const override;
    void Recover(IAgent& agent) override;
    void ShowAcquisition(VTNetworkObjectController& runner) override;
    // Looked up in the orb's skill level data when the orb starts. A key that is absent there, or
    // holds no number, leaves the recovery at 0.
    const char* RecoveryKey() const override { return "life_recovery_gauge"; }
    int SoundId() const override { return AcquireSoundId; }
    OrbAcquireEffectUIEvent::E RecoveredGauge() const override
    {
        return OrbAcquireEffectUIEvent::E::LifeGaugeRecovered;
    }
};

} // namespace Vantrel::Engine::LevelObjects
