#pragma once

#include "hero/world/DeadZoneEvent.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Sends the match's dead zone a command, after a number of frames (none: inside Execute), then completes.
class DeadZoneCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "DeadZoneCommand";

    DeadZoneEvent::E Event() const { return _event; }
    void SetEvent(DeadZoneEvent::E event) { _event = event; }
    int AwaitFrameCount() const { return _awaitFrameCount; }
    void SetAwaitFrameCount(int frames) { _awaitFrameCount = frames; }

    void Execute() override;

private:
    Platform::Task<void> RaiseAfterFrames(int frames, Platform::CancellationToken token);
    void Raise();

    DeadZoneEvent::E _event = DeadZoneEvent::E::StartTimer;
    int _awaitFrameCount = 0;
    // Ends a wait still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
