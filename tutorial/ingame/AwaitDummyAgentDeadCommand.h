#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Waits for the player to defeat the dummy runner: completes once its object is no longer active (or it is
// gone), at once without a dummy, and after the time-out of game time when it stands. A new run ends the
// previous one; Cancel ends the current one without completing it.
class AwaitDummyAgentDeadCommand final : public TutorialCommand
{
public:
    float TimeOutSec() const { return _timeOutSec; }
    void SetTimeOutSec(float seconds) { _timeOutSec = seconds; }

    void Execute() override;
    void Cancel() override { _cts.Stop(); }
    bool IsWaiting() const { return _cts.IsWaiting(); }

private:
    Platform::Task<void> Wait(Platform::CancellationToken token);

    float _timeOutSec = 0.0f;
    PendingWait _cts;
};

} // namespace Vantrel::Engine::Tutorial::InGame
