#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// One frame after Execute: completes unless the local runner's held item is cooling down, else once its
// cool-down timer has run out (game time).
class AwaitItemCooldownCommand final : public TutorialCommand
{
public:
    void Execute() override;

private:
    Platform::Task<void> Wait(Platform::CancellationToken token);

    // Ends a wait still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
