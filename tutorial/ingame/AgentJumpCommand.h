#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// The local runner begins a jump (when it may); completes at once, also without a runner.
class AgentJumpCommand final : public TutorialCommand
{
public:
    void Execute() override;
};

} // namespace Vantrel::Engine::Tutorial::InGame
