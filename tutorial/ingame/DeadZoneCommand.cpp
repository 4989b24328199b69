/*
 * Triggers the configured dead zone event and completes, either inside Execute or after a frame
 * delay run as a coroutine. Both paths go through Raise; a cancelled delay does neither.
 */
#include "tutorial/ingame/DeadZoneCommand.h"

#include "framework/debug/DebugPrint.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{

void DeadZoneCommand::Execute()
{
    TutorialCommand::Execute();
    Core::DebugPrint::Log(kLogTag,
                          "Set DeadZone Event : " + std::to_string(static_cast<std::int32_t>(_event)));
    // Zero and negative counts raise at once; 1 waits one frame.
    if (_awaitFrameCount < 1)
    {
        Raise();
        return;
    }
    // The frame count is fixed here, but Raise reads _event only after the delay.
    Platform::Task<void> wait = RaiseAfterFrames(_awaitFrameCount, _wait.Restart());
    wait.Forget();
}

Platform::Task<void> DeadZoneCommand::RaiseAfterFrames(int frames, Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> delay = Platform::DelayFrame(frames, token);
        co_await delay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    Raise();
}

void DeadZoneCommand::Raise()
{
    DeadZoneEvent::Trigger(_event);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
