#pragma once

#include "levelobjects/pickups/ItemBoxBase.h"
#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"

#include <string>

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Engine::LevelObjects
{

// The base of the two orbs. An orb refills one gauge of the runner that takes it, one frame after the hit,
// and keeps that runner from taking an orb of the same skill again for its acquire delay (kept on the
// runner, in its OrbAcquireDelayTimer). The orb's skill names the level data that tunes it: the recovery,
// the acquire delay and the respawn interval, read when the orb starts (0 for what is missing).
class OrbBase : public ItemBoxBase
{
public:
    int SkillId() const { return _skillId; }
    float RecoveryGauge() const { return _recoveryGauge; }
    float AcquireDelay() const { return _acquireDelay; }

    void Hit(PlayerRef player) override;

protected:
    OrbBase() = default;
    OrbBase(const OrbBase& other);

    void Start() override;
    bool CanTake(VTNetworkObjectController& runner) const override;

    // The runner's gauge of this orb is not full (asked only when the runner has a stat storage).
    virtual bool GaugeNotFull(VTNetworkObjectController& runner) const = 0;
    // Refills the gauge of the runner by the orb's recovery (on the server, a frame after the hit).
    virtual void Recover(IAgent& agent) = 0;
    // The runner's pick-up look.
    virtual void ShowAcquisition(VTNetworkObjectController& runner) = 0;
    // The level-data key of the recovery.
    virtual const char* RecoveryKey() const = 0;
    virtual int SoundId() const = 0;
    virtual OrbAcquireEffectUIEvent::E RecoveredGauge() const = 0;

    // Reads the tuning of the orb's skill (level 1).
    void ReadSkillLevelData();

private:
    int _skillId = 0;
    VANTREL_FIELD(OrbBase, _skillId);
    float _recoveryGauge = 0.0f;
    float _acquireDelay = 0.0f;
};

} // namespace Vantrel::Engine::LevelObjects
