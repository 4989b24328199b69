#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Completes once the local runner's skill cool-down has run out (game time; at the next frame when none
// runs).
class AwaitSkillFullCommand final : public TutorialCommand
{
public:
    void Execute() override;

private:
    Platform::Task<void> Wait(Platform::CancellationToken token);

    // Ends a wait still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
