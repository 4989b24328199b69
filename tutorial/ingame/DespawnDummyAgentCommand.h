#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Removes the dummy runner (on the session's server): its runner, its bot record and its player entry, so
// the bots that follow may take its player id; completes at once, also without a dummy.
class DespawnDummyAgentCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "DespawnDummyAgentCommand";

    void Execute() override;
};

} // namespace Vantrel::Engine::Tutorial::InGame
