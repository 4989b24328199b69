#pragma once

#include "match/core/backend/IFrontendServiceClient.h"
#include "session/scenes/GameSceneBase.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine
{

// The handler of the lobby ("Lobby"), the hub reached after the title and after every match, editor
// session or failed join. The client starts the account synchronisation, the shop catalogue and the shop
// layout requests as its load begins and waits for them (30 seconds each at most) only once the scene is
// switched in, behind the loading screen: on a failure the lobby error popup shows and nothing is
// refreshed; otherwise the top frame and the lobby screen refresh and the ready match loot boxes are
// claimed. Switching in despawns the runners a session left registered, one every 0.1 seconds, and the
// spare pooled objects of a session runner still alive.
class LobbyScene : public GameSceneBase
{
public:
    static constexpr float kRequestTimeLimitSeconds = 30.0f;
    static constexpr float kDespawnIntervalSeconds = 0.1f;
    // How often a failed screen load runs the whole load again before the lobby error popup shows.
    static constexpr int kMaxLoadRepeats = 2;
    static constexpr int kLobbySoundId = 10002;

    using GameSceneBase::GameSceneBase;

    Platform::Routine Init() override;
    void NetworkSpawnReady() override;
    Platform::Task<void> LoadUIObjects() override;
    std::int32_t TotalLoadCount() override;
    Platform::Task<void> Load() override;
    void SetGameLauncher(IGameLauncher* launcher) override { StoreGameLauncher(launcher); }
    Platform::Routine SwitchScene() override;
    Platform::Routine SwitchScenePost() override;

    // How many times this visit's load has run again after a failed screen load.
    int LoadRepeats() const { return _loadRepeats; }

private:
    // One whole load: the backend requests (client) and the four load steps.
    Platform::Task<void> RunLoad();
    Platform::Task<void> LoadUIObject(UIObjectAssetData record);
    Platform::Task<void> InitGallery();
    // Waits for the three requests, each under its time limit.
    Platform::Task<void> AwaitBackendRequests();

    // The requests' own tasks, held as they are: a request that is never answered leaves no waiting frame.
    Platform::Task<std::shared_ptr<UserData>> _userDataSyncTask;
    Platform::Task<IFrontendServiceClient::Catalog> _getCatalogTask;
    Platform::Task<std::shared_ptr<const frontend::Layout>> _getLayoutTask;
    int _loadRepeats = 0;
    bool _failurePopupShown = false;
};

} // namespace Vantrel::Engine
