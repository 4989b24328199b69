#pragma once

// The process's agent and player registries as the match fixture's peers see them. Every peer of a test
// shares one process, so the fixture lets only the state authority's copy of a runner or a player record
// into the shared registries: each peer then reads the authoritative values through it, as a peer of its
// own process would read its own copy. A process holding one peer lets every copy in.

#include "framework/core/IAgentManager.h"
#include "framework/core/IPlayerManager.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Engine::Testing
{

inline bool AdmittedCopy(const Platform::Net::NetworkObject* object, bool everyCopy)
{
    return everyCopy || (object != nullptr && object->HasStateAuthority());
}

class AuthorityAgents final : public Core::IAgentManager
{
public:
    explicit AuthorityAgents(bool everyCopy = false) : _everyCopy(everyCopy) {}

    IAgent* GetAgentByPlayerRef(const Platform::Net::PlayerRef& player) override
    {
        return AgentManager::Get(player);
    }
    void RegisterAgent(IAgent* agent) override
    {
        if (agent != nullptr && AdmittedCopy(agent->NetObject(), _everyCopy))
        {
            AgentManager::Add(agent);
        }
    }
    // Removing an agent that is not listed changes nothing.
    void DeregisterAgent(IAgent* agent) override { AgentManager::Remove(agent); }

private:
    bool _everyCopy;
};

class AuthorityPlayers final : public Core::IPlayerManager
{
public:
    explicit AuthorityPlayers(bool everyCopy = false) : _everyCopy(everyCopy) {}

    IPlayer* Local() const override { return _local; }
    void SetLocal(IPlayer* player) override { _local = player; }
    void RegisterPlayer(IPlayer* player) override
    {
        if (player != nullptr && AdmittedCopy(player->NetObject(), _everyCopy))
        {
            PlayerManager::AddPlayer(player);
        }
    }
    void DeregisterPlayer(IPlayer* player) override
    {
        if (player != nullptr && AdmittedCopy(player->NetObject(), _everyCopy))
        {
            PlayerManager::RemovePlayer(player);
        }
    }

private:
    bool _everyCopy;
    IPlayer* _local = nullptr;
};

} // namespace Vantrel::Engine::Testing
