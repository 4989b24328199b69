#pragma once

#include "platform/engine/Event.h"
#include "tutorial/ITutorialCommand.h"

#include <string>

namespace Vantrel::Engine::Tutorial
{

// The base of every tutorial command. A command reports its end by setting itself completed exactly once per
// execution; its completion callbacks run before the flag is stored, so the scenario moves on inside that
// call.
class TutorialCommand : public ITutorialCommand
{
public:
    TutorialCommand();
    ~TutorialCommand() override = default;
    TutorialCommand(const TutorialCommand&) = delete;
    TutorialCommand& operator=(const TutorialCommand&) = delete;

    bool IsCompleted() const override { return _isCompleted; }
    // True runs the completion callbacks, then stores true; false runs ResetCommand, then stores false.
    virtual void SetCompleted(bool value);
    // Run once when the command's asset has loaded: not completed.
    virtual void OnLoaded();
    // Drops every completion callback but a no-op one, and marks the command not completed.
    virtual void Init();
    // Loads what the command needs ahead of a run.
    virtual void Preload() {}
    // Clears the completed flag; overrides start with this and then do their own work.
    void Execute() override;
    // Stops pending waits and subscriptions.
    virtual void Cancel() {}
    // Undoes subscriptions made by a run.
    virtual void ResetCommand() {}

    Platform::Event<>& OnCompleted() { return _onCompleted; }

    // The asset's name, for the log.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    Platform::Event<> _onCompleted;
    bool _isCompleted = false;
    std::string _name;
};

} // namespace Vantrel::Engine::Tutorial
