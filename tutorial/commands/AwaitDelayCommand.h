#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial
{

// Waits its duration of scaled game time (a negative one as zero), then completes.
class AwaitDelayCommand final : public TutorialCommand
{
public:
    float DelayDuration() const { return _delayDuration; }
    void SetDelayDuration(float seconds) { _delayDuration = seconds; }

    void Execute() override;
    void Cancel() override { _wait.Stop(); }

private:
    Platform::Task<void> Wait(float seconds, Platform::CancellationToken token);

    float _delayDuration = 0.0f;
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial
