#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI::Lobby
{

// The wait between the play button and the match. A solo player and a party leader ask the frontend service
// for a match; a party member only shows the wait and hears the party's events. While searching it shows the
// elapsed time and a cancel button; once a room is reserved it switches to the joining view with the back key
// locked, and gives up after the join wait when no session is ready by then. Every wait of one opening ends
// through that opening's cancellation source, which closing or disabling the screen cancels.
class MatchMakingUI final : public Platform::Cloneable<MatchMakingUI>,
                            public Core::IBaseUI,
                            public IMatchMakingScreen,
                            public Platform::EventListener<LobbySessionEvent>
{
public:
    static constexpr const char* kLogTag = "MatchMakingUI";
    static constexpr float kJoinWaitSeconds = 15.0f;

    MatchMakingUI() = default;
    MatchMakingUI(const MatchMakingUI& other);
    ~MatchMakingUI() override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    // IMatchMakingScreen: through the current screen manager.
    void Open() override;
    void Close() override;

    void OnEvent(const LobbySessionEvent& event) override;

    // Run by the matchmaking call once the service has reserved a room.
    void OnMatched();
    void OnMatchCancel();
    void ClientMatched();
    // A match session is up: the game manager, a valid phase manager, and a match scene.
    static bool IsSessionReady();

    // The elapsed time as the screen writes it: whole minutes (two digits at least) and seconds.
    static std::string ElapsedText(float seconds);

    // Where the wait's analytics go (none: not sent).
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    bool IsSearchingView() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowUI(bool active);
    void CancelTask();
    void LogWaitTime(const char* event) const;
    Platform::Task<void> UpdateTimer(std::shared_ptr<Platform::CancellationTokenSource> source);
    Platform::Task<void> OnDedicatedTimeout(std::shared_ptr<Platform::CancellationTokenSource> source);
    Platform::Task<void> Search(std::shared_ptr<Platform::CancellationTokenSource> source);
    static void CloseSelf();

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(MatchMakingUI, _btnBack);
    Platform::Ref<Platform::Text> _txtTime;
    VANTREL_FIELD(MatchMakingUI, _txtTime);
    Platform::Ref<Platform::GameObject> _timeRoot;
    VANTREL_FIELD(MatchMakingUI, _timeRoot);
    Platform::Ref<Platform::GameObject> _joiningRoot;
    VANTREL_FIELD(MatchMakingUI, _joiningRoot);

    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    float _timerStartedAt = 0.0f;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _backListener{};
};

} // namespace Vantrel::UI::Lobby
