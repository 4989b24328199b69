#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// While the local runner is airborne, holds its horizontal speed at its air max speed along its facing
// (optionally waiting for it to leave the ground first, and stopping it on landing). Completes on landing, or
// at once when it finishes immediately while the speed is still held.
class FixMaxSpeedWhileJumpingCommand final : public TutorialCommand
{
public:
    bool AwaitJumping() const { return _awaitJumping; }
    void SetAwaitJumping(bool value) { _awaitJumping = value; }
    bool FinishImmediately() const { return _finishImmediately; }
    void SetFinishImmediately(bool value) { _finishImmediately = value; }
    bool StopAgentOnGround() const { return _stopAgentOnGround; }
    void SetStopAgentOnGround(bool value) { _stopAgentOnGround = value; }

    void Execute() override;

private:
    Platform::Task<void> HoldSpeed(Platform::CancellationToken token);

    bool _awaitJumping = false;
    bool _finishImmediately = false;
    bool _stopAgentOnGround = false;
    // Ends a run still going when the command goes.
    PendingWait _run;
};

} // namespace Vantrel::Engine::Tutorial::InGame
