#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"
#include "tutorial/ingame/InGamePreload.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Brings the local runner's hit points to a value, at once or in equal steps of game time, with a sound at
// every step; completes after the last step's wait. Its preload loads the sound in the match.
class SetHealthCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "SetHealthCommand";
    static constexpr int MILLI_SEC_MODIFIER = 1000;

    float HpValueToSet() const { return _hpValueToSet; }
    void SetHpValueToSet(float value) { _hpValueToSet = value; }
    int InterpolateTime() const { return _interpolateTime; }
    void SetInterpolateTime(int steps) { _interpolateTime = steps; }
    float InterpolateInterval() const { return _interpolateInterval; }
    void SetInterpolateInterval(float seconds) { _interpolateInterval = seconds; }
    int SoundIdOnSetHealth() const { return _soundIdOnSetHealth; }
    void SetSoundIdOnSetHealth(int soundId) { _soundIdOnSetHealth = soundId; }

    void Preload() override { _preload.Preload(); }
    void Execute() override;

private:
    Platform::Task<void> Run(Platform::CancellationToken token);
    void LoadSound();
    void Apply(float amount);

    float _hpValueToSet = 0.0f;
    int _interpolateTime = 0;
    float _interpolateInterval = 0.0f;
    int _soundIdOnSetHealth = 0;
    InGamePreload _preload{[this] { LoadSound(); }};
    // Ends a run still going when the command goes.
    PendingWait _run;
};

} // namespace Vantrel::Engine::Tutorial::InGame
