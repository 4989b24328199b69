#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Vantrel::Engine::Tutorial
{

class TutorialConditionObserver;

// One fact a scenario needs before it may start. A condition tests nothing by itself: the observer of its
// class keeps the facts and re-evaluates the condition when its source changes.
class TutorialCondition
{
public:
    virtual ~TutorialCondition() = default;

    bool IsComplete() const { return _isComplete; }
    void SetComplete(bool value) { _isComplete = value; }

    // The observer class this condition needs; none in the base.
    virtual std::optional<std::type_index> ObserverType() const { return std::nullopt; }
    // Run once when the condition's asset has loaded: not complete.
    virtual void OnLoaded() { _isComplete = false; }
    // Back to not complete (the scenario's condition reset).
    virtual void Init() { _isComplete = false; }
    virtual std::unique_ptr<TutorialConditionObserver> CreateObserver() const = 0;
    // Re-evaluates the condition from the observer's facts; true only when it has just become complete.
    virtual bool CheckDirty(TutorialConditionObserver& observer) = 0;

    // The asset's name, for the log.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    bool _isComplete = false;
    std::string _name;
};

} // namespace Vantrel::Engine::Tutorial
