#pragma once

#include "platform/engine/Event.h"

#include <functional>
#include <string>

namespace Vantrel::Platform::Services
{

// The ads package's rewarded videos: its start-up, loading and showing a video, the server-side verification
// data attached to the next video, and the load results. Its callbacks (completions, LoadFailed,
// LoadSucceeded) may arrive on any thread: a screen hands them to the main thread before it touches a widget.
class IRewardedAds
{
public:
    // Whether the watcher earned the reward (false for a video closed before its end).
    using Completion = std::function<void(bool rewarded)>;

    virtual ~IRewardedAds() = default;

    // Whether rewarded videos are switched on in this process; a platform without them leaves them off, and
    // screens then offer no video.
    virtual bool IsEnabled() const { return false; }
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // A rewarded video failed to load, with the package's message.
    virtual Event<const std::string&>& LoadFailed() = 0;
    virtual Event<>& LoadSucceeded() = 0;

    // A loaded video is ready to show.
    virtual bool IsReady() const = 0;
    // Shows the loaded video; onComplete runs when it closes.
    virtual void Show(Completion onComplete) = 0;
    // The completion callback of the video that Load shows once it is loaded.
    virtual void SetCompletion(Completion onComplete) = 0;
    // Starts loading a video; with showWhenLoaded it is shown as soon as it is loaded.
    virtual void Load(bool showWhenLoaded) = 0;
    // The user id and the custom data (a task id) the next video carries as its server-side verification,
    // through which the backend learns who watched it for what.
    virtual void SetServerSideVerification(const std::string& userId, const std::string& customData) = 0;

    // The process's rewarded videos while their owner (the sign-in manager) lives; null without one.
    static IRewardedAds* Instance() { return Slot(); }
    static void SetInstance(IRewardedAds* instance) { Slot() = instance; }

private:
    static IRewardedAds*& Slot()
    {
        static IRewardedAds* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Platform::Services
