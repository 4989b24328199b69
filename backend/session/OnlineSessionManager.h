#pragma once

#include "backend/session/SessionActionQueue.h"
#include "definition/session.pb.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Vantrel::Engine
{

class FrontendServiceClient;

// Keeps the player's presence stream (FrontendServiceClient::SessionStream) for the whole process: the
// party runner connects it once it starts on a client, and it stays open across scenes until it is
// disconnected (when the manager goes, when the application quits, and when the settings reset the
// managers). A failed stream is opened again, at most twice until the next disconnect; a stream the server
// ends normally is not. The lobby's events, the application's pause and the connect set the presence the
// pings report. The backend's notifications wait in a queue that the main thread works off one per frame
// while a stream is enabled, acted on only in the lobby scene. The dedicated server has no presence: there
// the manager never opens a stream. Main thread, except SessionStreamCallback.
class OnlineSessionManager : public Platform::PersistentSingleton<OnlineSessionManager>,
                             public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    // A new stream opens only while the failures since the last disconnect are at most this many.
    static constexpr int kMaxFailedSessions = 2;

    OnlineSessionManager();
    ~OnlineSessionManager() override;

    // Sets the presence online and, unless a stream is enabled or the failures are past the limit, opens a
    // new stream (through the process's frontend client) and waits until it has ended; then a cancelled
    // stream leaves the manager idle, a failed one counts a failure and, within the limit and while
    // initialised, is connected again (not awaited), and a normal end leaves it enabled without a stream.
    Platform::Task<void> ConnectSessionStream();
    // Sets the presence offline, forbids the retries, forgets the failures and stops the ping loop and the
    // reader.
    void DisConnectSessionStream();
    void SetOnline();

    // The stream's callback, on the reader's thread: queues the notification for the main thread.
    void SessionStreamCallback(frontend::ServerNotificationType type, const std::string& message);
    // Acts on one notification: in the lobby scene, a friend request reloads the friend requests, a party
    // invite the party invites (both with a toast) and a friend's status change the friends; anything else,
    // and anything outside the lobby, does nothing.
    void SessionStreamAsync(frontend::ServerNotificationType type, const std::string& message);

    // The lobby's party and room events: leaving a room or a failed party online, a made or joined party
    // in a party, a found match in a match.
    void OnEvent(const UI::LobbySessionEvent& event) override;

    bool SessionInit() const { return _sessionInit; }
    bool SessionEnable() const { return _sessionEnable; }
    bool SessionPause() const { return _sessionPause; }
    int SessionConnectCount() const { return _sessionConnectCount; }
    std::size_t QueuedNotifications() const { return _sessionActionQueue->Count(); }
    // Whether the last stream opened is still running (its ping loop or its reader).
    bool SessionRunning() const { return _session.IsValid() && !_session.IsCompleted(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Runs the oldest queued notification while a stream is enabled: one per frame at most.
    void Update() override;
    // Paused: offline. Resumed after a pause: in a match inside the game scene, else online.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The process's frontend client; none when it is not the one registered.
    static FrontendServiceClient* Client();
    static void SetPingType(frontend::ClientNotificationType type);

    bool _sessionInit = false;
    bool _sessionEnable = false;
    bool _sessionPause = false;
    int _sessionConnectCount = 0;
    std::shared_ptr<Platform::CancellationTokenSource> _sessionCancellationToken;
    std::shared_ptr<Platform::CancellationTokenSource> _sessionStreamToken;
    Platform::Task<void> _session;
    // Shared with the reader's callback, which may still run on its thread while the manager goes.
    std::shared_ptr<SessionActionQueue> _sessionActionQueue = std::make_shared<SessionActionQueue>();
    // Expires with the manager: a connect that outlives it does not touch it when its stream ends.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vantrel::Engine
