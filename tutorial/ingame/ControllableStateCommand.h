#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Sets whether the local runner takes input, optionally zeroing its steering. During the race it applies at
// once; before it, once the running phase has made the runner controllable, so the start of the round does
// not overwrite a false state. Completes when the state is set (also without a runner, with a warning).
class ControllableStateCommand final : public TutorialCommand,
                                       public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr const char* kLogTag = "ControllableStateCommand";

    ~ControllableStateCommand() override;

    bool ControllableState() const { return _controllableState; }
    void SetControllableState(bool state) { _controllableState = state; }
    bool StopAgentImmediately() const { return _stopAgentImmediately; }
    void SetStopAgentImmediately(bool stop) { _stopAgentImmediately = stop; }

    void Execute() override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

private:
    Platform::Task<void> ApplyOnceControllable(Platform::CancellationToken token);
    void ApplyState();

    bool _controllableState = false;
    bool _stopAgentImmediately = false;
    // Ends a wait still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
