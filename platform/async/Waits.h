#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/DelayType.h"
#include "platform/async/Task.h"
#include "platform/async/TimeLimit.h"
#include "platform/engine/FrameStage.h"

#include <functional>

namespace Vantrel::Platform
{

// Frame-based waits on the current scheduler's engine clock. Each returns a task that is resumed in a pump
// of the frame loop (FrameStage::Tasks unless told otherwise), never inside the call: even a zero delay
// waits for the next pump. Every poll checks the token first (cancelled -> OperationCanceledException, also
// at once when it already is), then the wait itself, then the optional time limit (-> TimeoutException).
// Start them on the main thread (or a pool thread of the scheduler).

// Until `seconds` have passed on the given clock (scaled game time by default: frozen at time scale 0).
Task<void> Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {},
                 TimeLimit limit = {});
Task<void> Delay(float seconds, CancellationToken token);
// Until `frames` more frames have started (0: the next pump).
Task<void> DelayFrame(int frames, CancellationToken token = {}, TimeLimit limit = {});
// Until the next frame's Tasks stage.
Task<void> NextFrame(CancellationToken token = {}, TimeLimit limit = {});
// Until the next pump of the Tasks stage (this frame's when it has not run yet).
Task<void> Yield(CancellationToken token = {});
// Until the next pump of the given stage (FrameStage::EndOfFrame: the end of this frame).
Task<void> Yield(FrameStage stage, CancellationToken token = {});
// Until predicate() is true, tested once per frame from the next pump on. A predicate that throws fails the
// task with its exception.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {}, TimeLimit limit = {});
// While predicate() is true, tested once per frame from the next pump on.
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {}, TimeLimit limit = {});

} // namespace Vantrel::Platform
