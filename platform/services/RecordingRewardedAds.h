#pragma once

#include "platform/services/IRewardedAds.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Platform::Services
{

// Rewarded videos that play out a script, for checking the screens that show them. Every request is recorded
// in order; the outcomes of loads and shows come from the script (an unscripted load fails with
// kUnscriptedLoadMessage, an unscripted show pays). As an ad package does, it answers on a thread of its own:
// the callbacks a request causes wait until DeliverOnWorkerThread runs them on a worker thread, which the
// call waits for, so a test decides when they come and can then see what the screens did with them.
//
// Requests and delivery are made from one thread (the test's main thread).
class RecordingRewardedAds final : public IRewardedAds
{
public:
    static constexpr const char* kUnscriptedLoadMessage = "no scripted rewarded video";

    enum class Kind
    {
        Load,
        Show,
        Verification,
    };
    struct Request
    {
        Kind What = Kind::Load;
        // Load: whether the loaded video is to be shown at once.
        bool ShowWhenLoaded = false;
        // Verification: the user id and the custom data (a task id).
        std::string UserId;
        std::string CustomData;

        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit RecordingRewardedAds(bool enabled = true) : _enabled(enabled) {}

    bool IsEnabled() const override { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override { _initialized = true; }
    Event<const std::string&>& LoadFailed() override { return _loadFailed; }
    Event<>& LoadSucceeded() override { return _loadSucceeded; }

    // A video is loaded and not shown yet.
    bool IsReady() const override { return _ready; }
    // Plays the loaded video (or none): its completion comes with the next scripted show outcome.
    void Show(Completion onComplete) override;
    void SetCompletion(Completion onComplete) override { _completion = std::move(onComplete); }
    // Loads with the next scripted load outcome: a video that loads is ready (LoadSucceeded), or, with
    // showWhenLoaded, shown at once with the completion SetCompletion gave; one that fails raises LoadFailed
    // with its message.
    void Load(bool showWhenLoaded) override;
    void SetServerSideVerification(const std::string& userId, const std::string& customData) override;

    // ---- the script
    // The next load succeeds, or fails with the message.
    void ScriptLoad(bool loads, std::string failureMessage = {});
    // The next show pays (watched to its end) or not (closed before).
    void ScriptShow(bool rewarded);
    // A video already loaded, as a package that preloads has one.
    void SetReady(bool ready) { _ready = ready; }

    // ---- delivery
    // Runs every waiting callback on a worker thread, in the order the requests caused them, and returns
    // once they ran; the number run.
    std::size_t DeliverOnWorkerThread();
    std::size_t WaitingCallbacks() const { return _waiting.size(); }
    // The thread the last delivery ran on.
    std::thread::id LastDeliveryThread() const { return _lastDeliveryThread; }

    const std::vector<Request>& Requests() const { return _requests; }

private:
    struct LoadOutcome
    {
        bool Loads = false;
        std::string FailureMessage;
    };

    // The callbacks of a show: the completion with the scripted outcome.
    void QueueShow(Completion onComplete);

    bool _enabled = true;
    bool _initialized = false;
    bool _ready = false;
    Event<const std::string&> _loadFailed;
    Event<> _loadSucceeded;
    Completion _completion;
    std::deque<LoadOutcome> _loads;
    std::deque<bool> _shows;
    std::vector<std::function<void()>> _waiting;
    std::vector<Request> _requests;
    std::thread::id _lastDeliveryThread;
};

} // namespace Vantrel::Platform::Services
