#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Enables or disables the local player's runner component and its animator; completes at once.
class SetHeroComponentStateCommand final : public TutorialCommand
{
public:
    bool State() const { return _state; }
    void SetState(bool state) { _state = state; }

    void Execute() override;

private:
    bool _state = false;
};

} // namespace Vantrel::Engine::Tutorial::InGame
