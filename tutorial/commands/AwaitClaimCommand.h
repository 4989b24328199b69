#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

#include <string>

namespace Vantrel::Engine::Tutorial
{

// Waits, checking every frame, until the held account shows a task claimed or the time-out passes; completes
// in every outcome (a time-out with a warning). It claims nothing itself.
class AwaitClaimCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "AwaitClaimCommand";

    const std::string& ClaimedId() const { return _claimedId; }
    void SetClaimedId(std::string taskId) { _claimedId = std::move(taskId); }
    float TimeoutSec() const { return _timeoutSec; }
    void SetTimeoutSec(float seconds) { _timeoutSec = seconds; }

    void Execute() override;
    void Cancel() override { _wait.Stop(); }

private:
    Platform::Task<void> Wait(std::string taskId, float timeout, Platform::CancellationToken token);

    std::string _claimedId;
    float _timeoutSec = 0.0f;
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial
