/*
 * Runs the matchmaking screen from opening to joined session. OnOpen creates a cancellation
 * source, starts the timer and, unless the player is a party member, starts Search, which waits
 * for a match and then for the game scene. OnMatched switches to the joining view and starts a
 * timeout on the same source. Closing or disabling the screen cancels that source, which ends the
 * waits tied to it. Party members follow the same views through lobby session events instead of
 * their own search.
 */
#include "ui/lobby/MatchMakingUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "ui/AnnouncementUI.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{

namespace
{

// Without a launcher the state is None, which counts as no party: the player searches alone and
// cancels alone.
Engine::LobbySessionState LauncherState()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    return launcher != nullptr ? launcher->LobbySessionState() : Engine::LobbySessionState::None;
}

void SetEscapeLocked(bool locked)
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(locked);
    }
}

void ShowMessage(Engine::Data::LocalizationKey key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationKeyExtension::Get(key)).Forget();
}

} // namespace

// The listener id, _wired and the cancellation source are not copied, so a copy neither removes
// the source's listener nor cancels its search.
MatchMakingUI::MatchMakingUI(const MatchMakingUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      IMatchMakingScreen(other), Platform::EventListener<LobbySessionEvent>(other),
      _layerType(other._layerType), _btnBack(other._btnBack), _txtTime(other._txtTime),
      _timeRoot(other._timeRoot), _joiningRoot(other._joiningRoot), _analytics(other._analytics)
{
}

MatchMakingUI::~MatchMakingUI()
{
    if (IMatchMakingScreen::Instance() == this)
    {
        IMatchMakingScreen::SetInstance(nullptr);
    }
}

void MatchMakingUI::Awake()
{
    if (Platform::Button* back = _btnBack.Get())
    {
        _backListener = back->OnClick().AddListener([this] { OnMatchCancel(); });
        _wired = true;
    }
    // A screen registered before this one (a test's stand-in) keeps its place.
    if (IMatchMakingScreen::Instance() == nullptr)
    {
        IMatchMakingScreen::SetInstance(this);
    }
    gameObject().SetActive(false);
}

void MatchMakingUI::OnEnable()
{
    // The check keeps a screen that is already listening from registering twice.
    if (!IsListening())
    {
        Platform::EventBus::Register<LobbySessionEvent>(*this);
    }
}

void MatchMakingUI::OnDisable()
{
    // Disabling the object by any route stops the search, timer and timeout, not only a close
    // through the screen manager.
    CancelTask();
    if (IsListening())
    {
        Platform::EventBus::Unregister<LobbySessionEvent>(*this);
    }
}

void MatchMakingUI::OnDestroy()
{
    // Covers a screen destroyed while still registered, so that the event bus is not left with a
    // listener that is gone.
    if (IsListening())
    {
        Platform::EventBus::Unregister<LobbySessionEvent>(*this);
    }
    if (_wired)
    {
        if (Platform::Button* back = _btnBack.Get())
        {
            back->OnClick().RemoveListener(_backListener);
        }
        _wired = false;
    }
    if (IMatchMakingScreen::Instance() == this)
    {
        IMatchMakingScreen::SetInstance(nullptr);
    }
}

void MatchMakingUI::Open()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().OpenUI<MatchMakingUI>();
    }
}

void MatchMakingUI::Close()
{
    CloseSelf();
}

void MatchMakingUI::CloseSelf()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<MatchMakingUI>();
    }
}

// 75.4 seconds give "01:15". Zero, negative and NaN input gives "00:00", since none of them is
// above 0. Minutes are not wrapped into hours: 6000 seconds give "100:00".
std::string MatchMakingUI::ElapsedText(float seconds)
{
    const double elapsed = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const long long minutes = static_cast<long long>(std::floor(elapsed / 60.0));
    const long long rest = static_cast<long long>(std::floor(std::fmod(elapsed, 60.0)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}

// The time display's active flag doubles as the view state, so it is true between ShowUI(true) and
// ShowUI(false) even while the screen itself is inactive.
bool MatchMakingUI::IsSearchingView() const
{
    const Platform::GameObject* time = _timeRoot.Get();
    return time != nullptr && time->ActiveSelf();
}

// The back button and the time belong to searching, the joining root to a found match; exactly one
// side is switched on.
void MatchMakingUI::ShowUI(bool active)
{
    if (Platform::Button* back = _btnBack.Get())
    {
        back->gameObject().SetActive(active);
    }
    if (Platform::GameObject* time = _timeRoot.Get())
    {
        time->SetActive(active);
    }
    if (Platform::GameObject* joining = _joiningRoot.Get())
    {
        joining->SetActive(!active);
    }
}

void MatchMakingUI::CancelTask()
{
    // The member is emptied before Cancel, so code that cancelling sets off and that comes back
    // here finds nothing left to cancel. The local pointer keeps the source alive meanwhile, and a
    // second call does nothing.
    std::shared_ptr<Platform::CancellationTokenSource> source = std::move(_cancellationTokenSource);
    _cancellationTokenSource.reset();
    if (source != nullptr && !source->IsCancellationRequested())
    {
        source->Cancel();
        source->Dispose();
    }
}

void MatchMakingUI::LogWaitTime(const char* event) const
{
    if (_analytics != nullptr)
    {
        // Counted from the start time that UpdateTimer records for each opening.
        const double waited = static_cast<double>(Platform::Time::GetTime() - _timerStartedAt);
        _analytics->LogEvent(event, {Platform::Services::AnalyticsParameter("wait_time", waited)});
    }
}

Platform::Task<void> MatchMakingUI::OnOpen()
{
    ITopFrameUI::Active(false);
    ShowUI(true);
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    // The member is for cancelling; the coroutines get their own shared copy, which stays valid
    // after CancelTask empties the member and lets Search tell its opening from a later one.
    _cancellationTokenSource = source;
    UpdateTimer(source).Forget();
    if (LauncherState() == Engine::LobbySessionState::GroupMemberInLobby)
    {
        // A party member waits for the party's events; the leader searches for everyone.
        return Platform::Task<void>::CompletedTask();
    }
    return Search(std::move(source));
}

// Handles one search from request to close. Cancellation ends it quietly, other exceptions are
// logged and announced, and all of these paths reach the closing check at the end.
Platform::Task<void> MatchMakingUI::Search(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    // The screen can be destroyed while this coroutine is suspended, so after each wait it is
    // reached through this reference and tested for null.
    const Platform::Ref<MatchMakingUI> self(this);
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        // The cast gives null both for a missing client and for one of another type; the throw
        // lands in the handler below, so the player gets the usual error message.
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend service client");
        }
        Platform::Task<void> matchmaking = client->MatchmakeInTask(source,
                                                                   [self]
                                                                   {
                                                                       if (MatchMakingUI* screen = self.Get())
                                                                       {
                                                                           screen->OnMatched();
                                                                       }
                                                                   });
        co_await matchmaking;
        if (!source->IsCancellationRequested())
        {
            // A screen that is already closed must not lock escape again, since OnClose, which
            // releases the lock, has already run.
            if (MatchMakingUI* screen = self.Get(); screen != nullptr && screen->gameObject().ActiveSelf())
            {
                screen->ClientMatched();
            }
            // The joining view stays up until the game scene is really there; cancelling the
            // source ends this wait as well.
            Platform::Task<void> ready =
                Platform::WaitUntil([] { return IsSessionReady(); }, source->Token());
            co_await ready;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("MatchmakeInTask was faulted with an error: ") + error.what());
        ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_FIND_MATCH);
    }
    // A later opening has its own search: the end of this one leaves it open.
    if (MatchMakingUI* screen = self.Get();
        screen != nullptr &&
        (screen->_cancellationTokenSource == nullptr || screen->_cancellationTokenSource == source))
    {
        CloseSelf();
    }
}

Platform::Task<void> MatchMakingUI::UpdateTimer(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    const Platform::Ref<MatchMakingUI> self(this);
    _timerStartedAt = Platform::Time::GetTime();
    if (Platform::Text* text = _txtTime.Get())
    {
        text->SetText("00:00");
    }
    try
    {
        // The null test comes first because gameObject() may only be used while the screen exists.
        while (self.Get() != nullptr && gameObject().ActiveSelf())
        {
            Platform::Task<void> second = Platform::Delay(1.0f, source->Token());
            co_await second;
            if (self.Get() == nullptr)
            {
                co_return;
            }
            if (Platform::Text* text = _txtTime.Get())
            {
                // Recomputed from the start time instead of adding one per round, so late wake-ups
                // do not add up to a wrong time.
                text->SetText(ElapsedText(Platform::Time::GetTime() - _timerStartedAt));
            }
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
}

void MatchMakingUI::OnMatched()
{
    LogWaitTime("matchmade");
    ClientMatched();
    // Shares the search's source, so closing the screen also calls off the timeout. With no source
    // the screen has already been closed or disabled, and no timeout is started.
    if (_cancellationTokenSource != nullptr)
    {
        OnDedicatedTimeout(_cancellationTokenSource).Forget();
    }
}

// Can run more than once for the same match, from the callback, from Search and from the
// GameMatched event; it sets the same state each time.
void MatchMakingUI::ClientMatched()
{
    SetEscapeLocked(true);
    ShowUI(false);
}

// Waits out the joining time and, if nothing has cancelled the source by then, takes the game back
// to the lobby and tells the player.
Platform::Task<void>
MatchMakingUI::OnDedicatedTimeout(std::shared_ptr<Platform::CancellationTokenSource> source)
{
    const Platform::Ref<MatchMakingUI> self(this);
    try
    {
        Platform::Task<void> wait = Platform::Delay(kJoinWaitSeconds, source->Token());
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // Catches a source cancelled without the wait having thrown, so that a player who has joined
    // or left is not sent back.
    if (source->IsCancellationRequested())
    {
        co_return;
    }
    if (Core::IGamePhaseManager* phases = Engine::MatchPhaseQuery::ValidPhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    if (Engine::GameManager* game = Engine::GameManager::Instance())
    {
        // Nothing when its runner is missing or already shut down.
        game->Restart(Engine::GameManager::ShutdownReason_ReturnToLobby);
    }
    if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
    {
        scenes->SetGameScene(Engine::SceneType::LOBBY, "");
    }
    Platform::Debug::LogError("MatchmakeInTask failed due to dedicated timeout");
    ShowMessage(Engine::Data::LocalizationKey::ERROR_MSG_JOIN_MATCH);
    // Only the analytics need the screen; the steps above go through shared instances and run even
    // when it is gone.
    if (MatchMakingUI* screen = self.Get(); screen != nullptr && screen->_analytics != nullptr)
    {
        screen->_analytics->LogEvent("matchmake_dedi_timeout");
    }
}

// Polled by Search. Each instance is tested because they may not exist yet while the session is
// starting.
bool MatchMakingUI::IsSessionReady()
{
    const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
    return Engine::GameManager::Instance() != nullptr &&
           Engine::MatchPhaseQuery::ValidPhaseManager() != nullptr && scenes != nullptr &&
           scenes->IsGameScene();
}

void MatchMakingUI::OnMatchCancel()
{
    LogWaitTime("cancel_matchmake");
    const Engine::LobbySessionState state = LauncherState();
    // In a party the cancel goes to everyone through the game manager. Without a game manager, or
    // outside a party, only this screen closes.
    if (state == Engine::LobbySessionState::GroupLeaderInLobby ||
        state == Engine::LobbySessionState::GroupMemberInLobby)
    {
        if (Engine::GameManager* game = Engine::GameManager::Instance())
        {
            // Every peer of the party, this one included, closes its screen.
            game->RPC_OnMatchCancel();
            return;
        }
    }
    CloseSelf();
}

void MatchMakingUI::OnClose()
{
    // Undoes what OnOpen and ClientMatched set up: the running waits, the escape lock and the
    // hidden top frame.
    CancelTask();
    SetEscapeLocked(false);
    ITopFrameUI::Active(true);
}

void MatchMakingUI::OnEvent(const LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    // This is how a party member, who has no search of their own, gets to the joining view.
    case LobbySessionEvent::E::GameMatched:
        ClientMatched();
        break;
    case LobbySessionEvent::E::JoinFailed:
        // Escape is released here as well, so it does not stay locked if there is no open screen
        // for CloseSelf to close.
        SetEscapeLocked(false);
        CloseSelf();
        break;
    default:
        break;
    }
}

} // namespace Vantrel::UI::Lobby
