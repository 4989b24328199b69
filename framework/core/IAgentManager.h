#pragma once

namespace Vantrel::Platform::Net
{
class PlayerRef;
}
namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Core
{

// The registry of the match's agents (runners and bots).
class IAgentManager
{
public:
    virtual ~IAgentManager() = default;
    virtual Engine::IAgent* GetAgentByPlayerRef(const Platform::Net::PlayerRef& player) = 0;
    virtual void RegisterAgent(Engine::IAgent* agent) = 0;
    virtual void DeregisterAgent(Engine::IAgent* agent) = 0;
};

} // namespace Vantrel::Core
