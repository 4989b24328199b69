// The frontend client's presence stream: the ping loop that reports the player's state and the reader that
// hands the backend's notifications on.

#include "backend/auth/AuthManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/RpcException.h"
#include "framework/debug/DebugPrint.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Debug.h"

#include <grpcpp/channel.h>

#include <exception>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

constexpr const char* kSessionStreamPath = "/frontend.Session/SessionStream";

} // namespace

// A value without a case comes back as its number, so an unlisted type 42 is logged as "42" and
// does not fail.
std::string FrontendServiceClient::PingTypeName(frontend::ClientNotificationType type)
{
    switch (type)
    {
    case frontend::PING_OFFLINE:
        return "PingOffline";
    case frontend::PING_ONLINE:
        return "PingOnline";
    case frontend::PING_IN_GROUP:
        return "PingInGroup";
    case frontend::PING_IN_GAME:
        return "PingInGame";
    case frontend::PING_BUSY:
        return "PingBusy";
    case frontend::PING_SHOP:
        return "PingShop";
    case frontend::PING_MYROOM:
        return "PingMyroom";
    default:
        return std::to_string(static_cast<int>(type));
    }
}

// Falls back to the number in the same way as PingTypeName. The odd spelling in the friend status
// name follows the enum constant.
std::string FrontendServiceClient::NotificationTypeName(frontend::ServerNotificationType type)
{
    switch (type)
    {
    case frontend::SERVER_NOTIFICATION_FRIEND:
        return "ServerNotificationFriend";
    case frontend::SERVER_NOTIFICATION_GROUP:
        return "ServerNotificationGroup";
    case frontend::SERVER_NOTIFICATION_GROUP_KICK:
        return "ServerNotificationGroupKick";
    case frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE:
        return "ServerNofitivationFriendStatusChange";
    default:
        return std::to_string(static_cast<int>(type));
    }
}

// Changes the type that the next ping carries and cuts the running delay short, so that
// PingServerAsync sends it without waiting out the rest. With no delay pending, the stored type is
// picked up by the next ping the loop builds.
void FrontendServiceClient::SetPingType(frontend::ClientNotificationType type)
{
    Core::DebugPrint::Log(kSessionStreamTag, "SetPingType " + PingTypeName(_currentPingType.load()) + " -> " +
                                                 PingTypeName(type));
    // Stored before the cancel below: the cancel can wake the ping loop, which then reads this
    // value. In the other order the early ping could still report the old state.
    _currentPingType.store(type);
    if (_delayTokenSource && !_delayTokenSource->IsCancellationRequested())
    {
        _delayTokenSource->Cancel();
        _delayTokenSource.reset();
    }
}

// Opens one call and runs two loops over it, pings out and notifications in, until both have
// ended. pingToken stops the pings and streamToken stops the reading, independently of each other.
// The call is released whether the loops ended well or not, and a failure is rethrown after that.
Platform::Task<void>
FrontendServiceClient::SessionStream(std::shared_ptr<Platform::CancellationTokenSource> pingToken,
                                     std::shared_ptr<Platform::CancellationTokenSource> streamToken,
                                     NotificationReceived onNotificationReceived)
{
    // Taken before the first await, while still on the caller's thread. Later steps may resume on
    // gRPC's thread, so the scheduler to return to has to be known by then; the method therefore
    // has to be started on the main thread.
    Platform::AsyncScheduler& mainThread = Platform::AsyncScheduler::Current();
    std::shared_ptr<SessionCall> call;
    // C++ does not allow co_await inside a catch block, so the failure is kept here and rethrown
    // once the switch to the main thread and the release are done.
    std::exception_ptr failure;
    std::string failureText;
    try
    {
        _auth.EnsureValidToken();
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
        const std::shared_ptr<grpc::Channel> channel = co_await opening;
        // The reader's completions stay on gRPC's thread; the ping loop goes back to the main thread itself.
        call = std::make_shared<SessionCall>(channel, kSessionStreamPath, Headers().value_or(Metadata()),
                                             SessionCall::Continuation::CallThread);
        // A reader that fails leaves the call open when the failure is its own (a notification that does not
        // read): the ping loop is then stopped too, or it would keep the stream's task from ever ending.
        auto pingStop = std::make_shared<Platform::CancellationTokenSource>(
            Platform::CancellationTokenSource::CreateLinkedTokenSource(std::vector{pingToken->Token()}));
        // Both loops share the call. The ping loop sees just a token of pingStop, while the reader
        // gets the source itself so that it can cancel it. As pingStop is linked to pingToken, the
        // caller's cancel passes down to it, but the reader's cancel does not reach the caller's
        // source.
        std::vector<Platform::Task<void>> loops;
        loops.push_back(PingServerAsync(call, pingStop->Token()));
        loops.push_back(ReadSession(call, streamToken->Token(), std::move(onNotificationReceived), pingStop));
        Platform::Task<void> both = Platform::WhenAll(std::move(loops));
        co_await both;
    }
    catch (const std::exception& e)
    {
        failure = std::current_exception();
        failureText = e.what();
    }
    // The last loop to end may have been the reader, on gRPC's thread: the call is let go of on the main
    // thread, where it can wait for gRPC to finish with it.
    co_await Platform::SwitchToMainThread(mainThread);
    // Still null when the token check or the opening of the channel failed, as there is nothing to
    // release then.
    if (call)
    {
        call->Release();
    }
    if (failure)
    {
        Debug::LogError("Unexpected error setting up session: " + failureText);
        std::rethrow_exception(failure);
    }
}

// Waits first and writes afterwards, so the first ping goes out after one full delay unless
// SetPingType cuts it short. A failed write ends the loop with a log line and is not rethrown,
// which leaves the reader running.
Platform::Task<void> FrontendServiceClient::PingServerAsync(std::shared_ptr<SessionCall> call,
                                                            Platform::CancellationToken token)
{
    Platform::AsyncScheduler& mainThread = Platform::AsyncScheduler::Current();
    std::optional<std::string> failure;
    try
    {
        while (!token.IsCancellationRequested())
        {
            if (_delayTokenSource && !_delayTokenSource->IsCancellationRequested())
            {
                _delayTokenSource->Cancel();
            }
            // Linked to the loop's token, so two things can end the wait: SetPingType cancelling
            // this source, or the loop being stopped.
            _delayTokenSource = std::make_unique<Platform::CancellationTokenSource>(
                Platform::CancellationTokenSource::CreateLinkedTokenSource(std::vector{token}));
            // Dividing by 1000.0f turns the constant into the float the delay takes and keeps the
            // fraction: 2500 would give 2.5, where an integer division would give 2.
            Platform::Task<void> waited =
                Platform::Delay(static_cast<float>(PING_DEFAULT_DELAY) / 1000.0f,
                                Platform::DelayType::UnscaledDeltaTime, _delayTokenSource->Token());
            bool cutShort = false;
            try
            {
                co_await waited;
            }
            catch (const Platform::OperationCanceledException&)
            {
                // A cut does not yet say why it came. After SetPingType the loop goes on and pings
                // at once; after a stop, the token check further down throws before anything is
                // written.
                cutShort = true;
            }
            // The wait is over either way: nothing is left to cut short until the next one.
            _delayTokenSource.reset();
            if (cutShort)
            {
                Core::DebugPrint::Log(kPingTag, "PingServerAsync delay was canceled.");
            }
            // A ping whose write has not started when the loop is stopped is not written.
            token.ThrowIfCancellationRequested();
            frontend::SessionRequest ping;
            // Read after the wait, not before it. If the player enters a game during the delay,
            // this very ping already says PING_IN_GAME.
            ping.set_type(_currentPingType.load());
            Platform::Task<void> written = call->Write(ping);
            co_await written;
            // The write completes on gRPC's thread, but the next turn replaces _delayTokenSource,
            // a plain pointer that SetPingType also uses. Without this switch the two could touch
            // it from different threads.
            co_await Platform::SwitchToMainThread(mainThread);
        }
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    co_await Platform::SwitchToMainThread(mainThread);
    if (failure)
    {
        Core::DebugPrint::LogError(kPingTag, "Error sending ping: " + *failure);
    }
}

// Reads one notification at a time until the stream gives null or the token is cancelled; both end
// the reader normally and leave pingStop alone. A failure cancels pingStop first and is then
// rethrown, to reach SessionStream through WhenAll.
Platform::Task<void>
FrontendServiceClient::ReadSession(std::shared_ptr<SessionCall> call, Platform::CancellationToken token,
                                   NotificationReceived onNotificationReceived,
                                   std::shared_ptr<Platform::CancellationTokenSource> pingStop)
{
    try
    {
        while (true)
        {
            Platform::Task<std::unique_ptr<frontend::SessionResponse>> next = call->Read(token);
            const std::unique_ptr<frontend::SessionResponse> notification = co_await next;
            if (!notification)
            {
                co_return;
            }
            Debug::Log("Received " + NotificationTypeName(notification->type()) +
                       " message: " + notification->message());
            if (onNotificationReceived)
            {
                // Runs on the thread the read completed on, which can be gRPC's, so a handler that
                // needs the main thread has to switch by itself. The next read waits until it
                // returns, and an exception from it ends the stream through the handlers below.
                onNotificationReceived(notification->type(), notification->message());
            }
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        Debug::Log("SessionStream was canceled.");
    }
    catch (const RpcException& e)
    {
        Debug::LogError("RPC failed: " + e.Detail());
        pingStop->Cancel();
        throw;
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("Unexpected error: ") + e.what());
        pingStop->Cancel();
        throw;
    }
}

} // namespace Vantrel::Engine
