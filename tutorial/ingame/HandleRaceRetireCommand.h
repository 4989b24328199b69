#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Once the player has left the race (the level scene is gone, or no life is left), raises the race result's
// retire event and completes: inside Execute when that has happened already.
class HandleRaceRetireCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLevelSceneName = "Level";

    void Execute() override;
    // The player has left the level scene or has no life left.
    static bool IsRetired();

private:
    Platform::Task<void> WaitRetired(Platform::CancellationToken token);
    void Retire();

    // Ends a wait still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
