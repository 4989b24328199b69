/*
 * Opens the presence stream, retries it after a failure, and turns its notifications into reloads
 * of the lobby's party data. A notification goes from the stream's callback into the shared queue;
 * Update takes it out on a frame step and SessionStreamAsync picks the reload. _sessionEnable
 * gates both ends: it turns away a second connect and lets Update work the queue off. _sessionInit
 * and the failure count decide about a retry, and DisConnectSessionStream resets all three, which
 * also allows connecting again once the limit is passed. Presence changes are handed to the
 * frontend client whether or not a stream is open.
 */
#include "backend/session/OnlineSessionManager.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "platform/engine/Debug.h"
#include "platform/toolkit/EventBus.h"

#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

using Command = UI::LobbySessionEvent::E;

// Without a scene manager the answer is NONE, so notifications are dropped and a resume reports
// online.
SceneType CurrentSceneType()
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    return scenes != nullptr ? scenes->SceneType() : SceneType::NONE;
}

} // namespace

OnlineSessionManager::OnlineSessionManager() = default;

OnlineSessionManager::~OnlineSessionManager() = default;

FrontendServiceClient* OnlineSessionManager::Client()
{
    // The cast gives null both when no client is registered and when the registered one is of
    // another type, so callers test the result.
    return dynamic_cast<FrontendServiceClient*>(IFrontendServiceClient::Instance());
}

void OnlineSessionManager::SetPingType(frontend::ClientNotificationType type)
{
    if (FrontendServiceClient* client = Client())
    {
        client->SetPingType(type);
    }
}

void OnlineSessionManager::SetOnline()
{
    SetPingType(frontend::PING_ONLINE);
}

Platform::Task<void> OnlineSessionManager::ConnectSessionStream()
{
    SetPingType(frontend::PING_ONLINE);
    // The presence above is set even when this guard turns the connect away. Once the count is
    // past the limit, connects return here until a disconnect sets it back to zero.
    if (Core::CommandLineUtils::IsHeadlessMode() || _sessionEnable ||
        _sessionConnectCount > kMaxFailedSessions)
    {
        co_return;
    }
    _sessionInit = true;
    _sessionEnable = true;
    // Each stream gets fresh sources, since a source that has been cancelled stays cancelled and
    // would end the next stream at once.
    _sessionCancellationToken = std::make_shared<Platform::CancellationTokenSource>();
    _sessionStreamToken = std::make_shared<Platform::CancellationTokenSource>();

    Platform::Task<void> session;
    if (FrontendServiceClient* client = Client())
    {
        // The action runs on this manager's own frame step, never after it has gone; the queue may outlive
        // it, as the reader may still be handing a notification on while the manager goes.
        const std::shared_ptr<SessionActionQueue> queue = _sessionActionQueue;
        session = client->SessionStream(
            _sessionCancellationToken, _sessionStreamToken,
            [queue, manager = this](frontend::ServerNotificationType type, const std::string& message)
            { queue->Enqueue([manager, type, message] { manager->SessionStreamAsync(type, message); }); });
    }
    else
    {
        // A missing client becomes a failed task, so it takes the same path as a broken stream and
        // is counted against the same limit.
        session = Platform::Task<void>::FromException(
            std::make_exception_ptr(std::runtime_error("the frontend service client is not available")));
    }
    _session = session;
    // Taken before the wait, because the manager may be gone when the coroutine resumes; until
    // this is checked, only locals may be used.
    const std::weak_ptr<bool> alive = _alive;
    co_await session.Completion();
    const std::exception_ptr failure = session.Exception();
    if (alive.expired() || !failure)
    {
        // A normal end: the manager stays enabled, without a stream, until it is disconnected.
        co_return;
    }
    _sessionEnable = false;
    // A cancelled stream carries an exception too, so it is told apart before the count goes up
    // and uses up no retry.
    if (session.IsCanceled())
    {
        Debug::Log("Group Notification was canceled");
        co_return;
    }
    ++_sessionConnectCount;
    // With a limit of 2, the first failure makes the count 1 and the second makes it 2, and both
    // reconnect; the third makes it 3 and the retries stop. The nested call gets past its own
    // guard only because _sessionEnable was cleared above.
    if (_sessionConnectCount <= kMaxFailedSessions && _sessionInit)
    {
        ConnectSessionStream().Forget();
    }
    Debug::Log("Group Notification was faulted");
}

void OnlineSessionManager::DisConnectSessionStream()
{
    SetPingType(frontend::PING_OFFLINE);
    // The flags are cleared before the tokens are cancelled, so a stream that ends with an error
    // during the shutdown finds _sessionInit false and is not reopened.
    _sessionInit = false;
    _sessionEnable = false;
    _sessionConnectCount = 0;
    if (_sessionCancellationToken)
    {
        _sessionCancellationToken->Cancel();
        _sessionCancellationToken.reset();
    }
    if (_sessionStreamToken)
    {
        _sessionStreamToken->Cancel();
        _sessionStreamToken.reset();
    }
}

void OnlineSessionManager::SessionStreamCallback(frontend::ServerNotificationType type,
                                                 const std::string& message)
{
    _sessionActionQueue->Enqueue([this, type, message] { SessionStreamAsync(type, message); });
}

void OnlineSessionManager::SessionStreamAsync(frontend::ServerNotificationType type,
                                              const std::string& message)
{
    (void)message;
    // The action has already left the queue, so a notification that arrives in another scene is
    // dropped, not kept for the return to the lobby.
    if (CurrentSceneType() != SceneType::LOBBY)
    {
        return;
    }
    UI::IGroupRunnerManager* party = UI::IGroupRunnerManager::Instance();
    if (party == nullptr)
    {
        return;
    }
    switch (type)
    {
    case frontend::SERVER_NOTIFICATION_FRIEND:
        party->AsyncRequestsData(true).Forget();
        break;
    case frontend::SERVER_NOTIFICATION_GROUP:
        party->AsyncInvitesData(true).Forget();
        break;
    case frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE:
        party->AsyncRunnerData().Forget();
        break;
    default:
        break;
    }
}

void OnlineSessionManager::OnEvent(const UI::LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case Command::ExitRoom:
    case Command::MakeGroupFailed:
    case Command::JoinGroupFailed:
        SetPingType(frontend::PING_ONLINE);
        break;
    case Command::MakeGroupSucceeded:
    case Command::JoinGroupSucceeded:
        SetPingType(frontend::PING_IN_GROUP);
        break;
    case Command::GameMatched:
        SetPingType(frontend::PING_IN_GAME);
        break;
    default:
        break;
    }
}

void OnlineSessionManager::OnEnable()
{
    Platform::EventBus::Register<UI::LobbySessionEvent>(*this);
}

void OnlineSessionManager::OnDisable()
{
    Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this);
}

void OnlineSessionManager::Update()
{
    if (!_sessionEnable)
    {
        return;
    }
    // Disconnecting does not empty the queue: actions still waiting then stay until a stream is
    // enabled again.
    if (std::optional<SessionActionQueue::Action> action = _sessionActionQueue->TryDequeue())
    {
        (*action)();
    }
}

void OnlineSessionManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        _sessionPause = true;
        SetPingType(frontend::PING_OFFLINE);
        return;
    }
    // A resume with no pause before it changes nothing, so the presence set by the lobby's events
    // stands.
    if (_sessionPause)
    {
        _sessionPause = false;
        SetPingType(CurrentSceneType() == SceneType::IN_GAME ? frontend::PING_IN_GAME
                                                             : frontend::PING_ONLINE);
    }
}

void OnlineSessionManager::OnApplicationQuit()
{
    DisConnectSessionStream();
}

void OnlineSessionManager::OnDestroy()
{
    DisConnectSessionStream();
}

} // namespace Vantrel::Engine
