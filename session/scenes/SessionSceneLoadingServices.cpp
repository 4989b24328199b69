/*
 * Passes the loading sequence's commands and questions on to the session's managers, the mode
 * rules and the debug tools. A command whose receiver is absent does nothing. Queries turn absence
 * into an answer: false in most cases, true for SyncedLoadingAllSynced, and an exception for
 * AllPlayerInfoCount. The server and running checks share GameSceneBase::FindSessionRunner, so
 * they look at the same runner.
 */
#include "session/scenes/SessionSceneLoadingServices.h"

#include "framework/core/VT.h"
#include "framework/debugtools/OptimizeDebuger.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "modes/GameModeManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/game/SyncedLoadingManager.h"
#include "session/scenes/GameSceneBase.h"
#include "session/scenes/GameSceneManager.h"

#include <stdexcept>

namespace Vantrel::Engine
{

void SessionSceneLoadingServices::SetLoadingSceneType()
{
    if (GameSceneManager* manager = GameSceneManager::Current())
    {
        manager->SetSceneType(Engine::SceneType::LOADING);
    }
}

bool SessionSceneLoadingServices::IsLoadingSceneType() const
{
    const GameSceneManager* manager = GameSceneManager::Current();
    return manager != nullptr && manager->SceneType() == Engine::SceneType::LOADING;
}

void SessionSceneLoadingServices::SetSceneManagerReady(bool ready)
{
    if (GameSceneManager* manager = GameSceneManager::Current())
    {
        manager->SetReady(ready);
    }
}

bool SessionSceneLoadingServices::HasSyncedLoadingManager() const
{
    return SyncedLoadingManager::Instance() != nullptr;
}

void SessionSceneLoadingServices::ResetSyncedLoading()
{
    if (SyncedLoadingManager* barrier = SyncedLoadingManager::Instance())
    {
        barrier->Reset();
    }
}

void SessionSceneLoadingServices::SyncedLoadingOnLocalLoaded()
{
    if (SyncedLoadingManager* barrier = SyncedLoadingManager::Instance())
    {
        barrier->OnLocalLoaded();
    }
}

// With no barrier there is nothing to wait for, so the answer is true. A caller that has to tell
// "synced" from "no barrier" asks HasSyncedLoadingManager first.
bool SessionSceneLoadingServices::SyncedLoadingAllSynced() const
{
    const SyncedLoadingManager* barrier = SyncedLoadingManager::Instance();
    return barrier == nullptr || barrier->AllSynced();
}

bool SessionSceneLoadingServices::IsSessionRunning() const
{
    const Platform::Net::NetworkRunner* runner = GameSceneBase::FindSessionRunner();
    return runner != nullptr && runner->IsRunning();
}

bool SessionSceneLoadingServices::HasGameManager() const
{
    return GameManager::Instance() != nullptr;
}

// False covers three cases: no runner, a runner that is not running, and a running one that is not
// the server. A false result alone therefore does not make this peer a client.
bool SessionSceneLoadingServices::IsSessionServer() const
{
    const Platform::Net::NetworkRunner* runner = GameSceneBase::FindSessionRunner();
    return runner != nullptr && runner->IsRunning() && runner->IsServer();
}

int SessionSceneLoadingServices::AllPlayerInfoCount() const
{
    GameManager* manager = GameManager::Instance();
    // The instance can exist before its network object is valid, so HasGameManager answering true
    // does not promise that this call succeeds. Throwing keeps that state apart from a real count
    // of zero.
    if (manager == nullptr || !Tools::NetworkExtensions::IsValid(manager->Object()))
    {
        throw std::logic_error("the match manager is not spawned yet");
    }
    return static_cast<int>(manager->AllPlayerInfo.Count());
}

void SessionSceneLoadingServices::GameManagerOnLocalLoaded()
{
    if (GameManager* manager = GameManager::Instance())
    {
        manager->OnLocalLoaded();
    }
}

bool SessionSceneLoadingServices::IsLocalAgentReady() const
{
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    IPlayer* local = players != nullptr ? players->Local() : nullptr;
    if (local == nullptr || !Tools::NetworkExtensions::IsValid(local->NetObject()))
    {
        return false;
    }
    const Platform::Net::PlayerRef player = local->PlayerRef();
    // A local player whose reference is none has no agent to look up, so it counts as ready here.
    // Without this exit the lookup below would decide, and a missing agent would answer false.
    if (player == Platform::Net::PlayerRef::None())
    {
        return true;
    }
    Core::IAgentManager* agents = Core::VT::AgentManager();
    IAgent* agent = agents != nullptr ? agents->GetAgentByPlayerRef(player) : nullptr;
    // Being registered is not enough: an agent whose network object is not valid still counts as
    // not ready.
    return agent != nullptr && Tools::NetworkExtensions::IsValid(agent->NetObject());
}

Platform::Task<void> SessionSceneLoadingServices::PreUnloadLoadingScene()
{
    // The instance check comes before Current() is dereferenced below; without mode rules the
    // caller gets a finished task that it can await like any other.
    if (!GameModeManager::HasInstance())
    {
        return Platform::Task<void>::CompletedTask();
    }
    const GameManager* game = GameManager::Instance();
    // The mode rules are asked even without a match manager, and then receive a null runner.
    return GameModeManager::Current()->PreUnloadLoadingScene(game != nullptr ? game->Runner() : nullptr);
}

void SessionSceneLoadingServices::ClearOptimizeDebugger()
{
    if (VTDebug::OptimizeDebuger* debugger = VTDebug::OptimizeDebuger::Current())
    {
        debugger->Clear();
    }
}

} // namespace Vantrel::Engine
