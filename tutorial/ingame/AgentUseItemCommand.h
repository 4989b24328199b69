#pragma once

#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// The local runner uses its held item, as the item button does, when it may; completes at once.
class AgentUseItemCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "AgentUseItemCommand";

    void Execute() override;
};

} // namespace Vantrel::Engine::Tutorial::InGame
