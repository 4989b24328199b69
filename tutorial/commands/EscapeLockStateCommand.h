#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Locks or frees the back key of the screen manager, then completes.
class EscapeLockStateCommand final : public TutorialCommand
{
public:
    bool EscapeLock() const { return _escapeLock; }
    void SetEscapeLock(bool locked) { _escapeLock = locked; }

    void Execute() override;

private:
    bool _escapeLock = false;
};

} // namespace Vantrel::Engine::Tutorial
