#pragma once

// A tutorial command whose end the test decides: it completes inside Execute when made with `atOnce`, else
// when the test calls Finish. It counts its runs, cancels and resets, so a test can see what the runner did.

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Testing
{

class PacedTutorialCommand final : public Engine::Tutorial::TutorialCommand
{
public:
    explicit PacedTutorialCommand(bool atOnce = false) : _atOnce(atOnce) {}

    void Execute() override
    {
        TutorialCommand::Execute();
        ++executed;
        if (_atOnce)
        {
            SetCompleted(true);
        }
    }
    void Cancel() override { ++cancelled; }
    void ResetCommand() override { ++resets; }
    // The command's end, as a wait or a screen would report it.
    void Finish() { SetCompleted(true); }

    int executed = 0;
    int cancelled = 0;
    int resets = 0;

private:
    bool _atOnce;
};

} // namespace Vantrel::Testing
