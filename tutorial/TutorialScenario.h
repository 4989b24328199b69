#pragma once

#include "match/core/tutorial/TutorialStep.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/services/IAnalytics.h"
#include "tutorial/TutorialCommandSet.h"
#include "tutorial/conditions/TutorialCondition.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// The scenario of one tutorial step: its start conditions and its command sets, run one command after the
// other, each command's completion starting the next.
class TutorialScenario
{
public:
    static constexpr const char* kClaimLogTag = "TutorialScenario";

    TutorialScenario() = default;
    virtual ~TutorialScenario() = default;
    TutorialScenario(const TutorialScenario&) = delete;
    TutorialScenario& operator=(const TutorialScenario&) = delete;

    TutorialStep TargetStep() const { return _targetStep; }
    void SetTargetStep(TutorialStep step) { _targetStep = step; }
    const std::vector<std::unique_ptr<TutorialCondition>>& Conditions() const { return _conditions; }
    void AddCondition(std::unique_ptr<TutorialCondition> condition);
    const std::vector<TutorialCommandSet>& CommandSets() const { return _commandSets; }
    void AddCommandSet(TutorialCommandSet set);

    // The asset's name: the tag of its condition log.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Where a finished set's event goes (none: no events).
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool value) { _isPlaying = value; }
    std::size_t CurrentCommandSetIndex() const { return _setIndex; }
    std::size_t CurrentCommandIndex() const { return _commandIndex; }
    bool IsCompleted() const { return _setIndex >= _commandSets.size(); }
    // The set and command at the position of the run; null past the end.
    const TutorialCommandSet* CurrentCommandSet() const;
    TutorialCommand* CurrentCommand() const;
    // Every condition complete (also with none); logs each visited condition and the answer.
    bool IsPlayableCondition() const;

    // The asset has loaded: not playing, prepared, conditions reset.
    void OnLoaded();
    // Prepares every command (its callbacks replaced by this scenario's advance) and rewinds the run.
    void Init();
    virtual void Preload();
    // Starts the run with its first command, then sends the step's claim; with nothing to run, rewinds.
    void Execute();
    // Moves on after the completion of `completed`; a completion from another command, or while not playing,
    // is ignored.
    virtual void ExecuteNext(const TutorialCommand& completed);
    // Stops every command, rewinds and stops playing. The claim already sent stays.
    void Cancel();
    void ResetConditions();
    // Claims the step's task behind the loading overlay; a failure is logged and the run goes on.
    Platform::Task<void> RequestTutorialComplete();
    void OnCompleted();
    // Claims sent and not yet answered.
    int PendingClaims() const { return *_pendingClaims; }

    // The analytics event of a finished set: "tutorial_<step>_<set name>", points and blanks as "_", lower
    // case.
    static std::string SetEventName(TutorialStep step, const std::string& setName);

private:
    void ExecuteCurrent();

    TutorialStep _targetStep = TutorialStep::None;
    std::vector<std::unique_ptr<TutorialCondition>> _conditions;
    std::vector<TutorialCommandSet> _commandSets;
    std::string _name;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    bool _isPlaying = false;
    std::size_t _setIndex = 0;
    std::size_t _commandIndex = 0;
    // Shared with the claims in flight, which may outlive the scenario.
    std::shared_ptr<int> _pendingClaims = std::make_shared<int>(0);
};

} // namespace Vantrel::Engine::Tutorial
