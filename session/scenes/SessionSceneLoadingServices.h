#pragma once

#include "framework/scene/ISceneLoadingServices.h"

namespace Vantrel::Engine
{

// The session's answers to the loading sequence: the scene manager's scene type and readiness, the
// synced-loading barrier, the match manager, the local player's runner and the optimisation debugger.
// Installed at start-up with SceneLoadingHandler::SetServices
// (GameSceneManager::InstallSceneLoadingServices); each answer looks the manager up when it is asked, so
// managers spawned and despawned with sessions are always the current ones.
class SessionSceneLoadingServices : public Core::ISceneLoadingServices
{
public:
    // ---- scene manager
    void SetLoadingSceneType() override;
    bool IsLoadingSceneType() const override;
    void SetSceneManagerReady(bool ready) override;

    // ---- synced-loading barrier
    bool HasSyncedLoadingManager() const override;
    void ResetSyncedLoading() override;
    void SyncedLoadingOnLocalLoaded() override;
    bool SyncedLoadingAllSynced() const override;

    // ---- match manager and the local runner
    // A session runner exists among the loaded scenes and runs.
    bool IsSessionRunning() const override;
    bool HasGameManager() const override;
    bool IsSessionServer() const override;
    // Throws std::logic_error while no match manager is spawned.
    int AllPlayerInfoCount() const override;
    void GameManagerOnLocalLoaded() override;
    // The local player exists and its network object is valid, and either its player reference is none or
    // the agent registry holds a valid agent for it.
    bool IsLocalAgentReady() const override;

    // ---- modes
    // The mode rules' wait as the loading scene goes, for the match manager's peer; done at once without
    // mode rules in the scene.
    Platform::Task<void> PreUnloadLoadingScene() override;

    // ---- debug tools
    // Hides and empties the object list of the optimisation debugger, when there is one.
    void ClearOptimizeDebugger() override;
};

} // namespace Vantrel::Engine
