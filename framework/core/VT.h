#pragma once

#include "framework/core/IAgentManager.h"
#include "framework/core/IAssetManager.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/LocatorSlot.h"

#include <memory>

namespace Vantrel::Core
{

// The static service locator of the process- and match-wide managers. It never owns, creates or destroys
// them. Entries are assigned and never cleared; each reads null once the object last assigned to it is gone.
// Engine objects are assigned by pointer; plain registries by the shared pointer their owner keeps.
class VT
{
public:
    static IAssetManager* AssetManager() { return Slots().asset.Get(); }
    static void SetAssetManager(IAssetManager* manager) { Slots().asset.Set(manager); }
    static void SetAssetManager(const std::shared_ptr<IAssetManager>& manager) { Slots().asset.Set(manager); }

    static IAgentManager* AgentManager() { return Slots().agent.Get(); }
    static void SetAgentManager(IAgentManager* manager) { Slots().agent.Set(manager); }
    static void SetAgentManager(const std::shared_ptr<IAgentManager>& manager) { Slots().agent.Set(manager); }

    static IPlayerManager* PlayerManager() { return Slots().player.Get(); }
    static void SetPlayerManager(IPlayerManager* manager) { Slots().player.Set(manager); }
    static void SetPlayerManager(const std::shared_ptr<IPlayerManager>& manager)
    {
        Slots().player.Set(manager);
    }

    // Assigning a team manager while one is set logs the engine warning "Existing team manager {0}".
    static ITeamManager* TeamManager() { return Slots().team.Get(); }
    static void SetTeamManager(ITeamManager* manager);
    static void SetTeamManager(const std::shared_ptr<ITeamManager>& manager);

    static IEffectPoolManager* EffectPoolManager() { return Slots().effectPool.Get(); }
    static void SetEffectPoolManager(IEffectPoolManager* manager) { Slots().effectPool.Set(manager); }
    static void SetEffectPoolManager(const std::shared_ptr<IEffectPoolManager>& manager)
    {
        Slots().effectPool.Set(manager);
    }

    static INetworkObjectPoolManager* NetworkObjectPoolManager() { return Slots().networkObjectPool.Get(); }
    static void SetNetworkObjectPoolManager(INetworkObjectPoolManager* manager)
    {
        Slots().networkObjectPool.Set(manager);
    }
    static void SetNetworkObjectPoolManager(const std::shared_ptr<INetworkObjectPoolManager>& manager)
    {
        Slots().networkObjectPool.Set(manager);
    }

    static IGamePhaseManager* GamePhaseManager() { return Slots().gamePhase.Get(); }
    static void SetGamePhaseManager(IGamePhaseManager* manager) { Slots().gamePhase.Set(manager); }
    static void SetGamePhaseManager(const std::shared_ptr<IGamePhaseManager>& manager)
    {
        Slots().gamePhase.Set(manager);
    }

private:
    struct Entries
    {
        LocatorSlot<IAssetManager> asset;
        LocatorSlot<IAgentManager> agent;
        LocatorSlot<IPlayerManager> player;
        LocatorSlot<ITeamManager> team;
        LocatorSlot<IEffectPoolManager> effectPool;
        LocatorSlot<INetworkObjectPoolManager> networkObjectPool;
        LocatorSlot<IGamePhaseManager> gamePhase;
    };
    static Entries& Slots();
};

} // namespace Vantrel::Core
