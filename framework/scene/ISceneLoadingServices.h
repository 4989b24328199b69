#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Vantrel::Core
{

// What the loading sequence and the screen manager need of the session, modes and debug layers (the scene
// manager, the synced-loading barrier, the match manager, the local player and agent, the per-match play
// records, the game-mode manager and the optimisation debugger). The session layer implements it and
// installs it with SceneLoadingHandler::SetServices; the default answers as when none of them exists.
class ISceneLoadingServices
{
public:
    virtual ~ISceneLoadingServices() = default;

    // ---- scene manager
    // Sets the scene manager's current scene type to LOADING.
    virtual void SetLoadingSceneType() {}
    // The current scene type is LOADING (the back key is idle then).
    virtual bool IsLoadingSceneType() const { return false; }
    virtual void SetSceneManagerReady(bool ready) { (void)ready; }

    // ---- synced-loading barrier
    virtual bool HasSyncedLoadingManager() const { return false; }
    virtual void ResetSyncedLoading() {}
    // This peer has finished loading (started without waiting).
    virtual void SyncedLoadingOnLocalLoaded() {}
    // Every player has reported loaded (false while the barrier is not spawned).
    virtual bool SyncedLoadingAllSynced() const { return true; }

    // ---- match manager and the local runner
    // The networked session of the scene being loaded still runs; the waits for the local runner and for
    // every peer end when it stops (they have no time limit of their own).
    virtual bool IsSessionRunning() const { return true; }
    virtual bool HasGameManager() const { return false; }
    // This peer is the session's server.
    virtual bool IsSessionServer() const { return false; }
    // The number of entries of the match manager's player info (it may throw before it is spawned).
    virtual int AllPlayerInfoCount() const { return 0; }
    virtual void GameManagerOnLocalLoaded() {}
    // The local player exists, its network object is valid, and its player reference is the none reference
    // or the agent registered for it exists and is valid. May throw.
    virtual bool IsLocalAgentReady() const { return false; }

    // ---- modes and debug tools
    virtual void ResetGamePlayData() {}
    virtual Platform::Task<void> PreUnloadLoadingScene() { return Platform::Task<void>::CompletedTask(); }
    virtual void ClearOptimizeDebugger() {}
};

} // namespace Vantrel::Core
