/*
 * Finds the tutorial's dummy runner by a numbering rule: its player id is the local player's plus
 * one. Nothing is stored, so each call follows the current local player.
 */
#include "tutorial/ingame/DummyAgent.h"

#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

Platform::Net::PlayerRef DummyAgent::Ref()
{
    const Platform::Net::PlayerRef local = InGameLocalPlayer::Ref();
    // Local id 1 gives dummy id 2; without a local player the none reference is passed on, and
    // Find returns null.
    return local.IsNone() ? local : Platform::Net::PlayerRef::FromPlayerId(local.PlayerId() + 1);
}

IAgent* DummyAgent::Find()
{
    const Platform::Net::PlayerRef dummy = Ref();
    if (dummy.IsNone())
    {
        return nullptr;
    }
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->PlayerRef() == dummy)
        {
            return agent;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Engine::Tutorial::InGame
