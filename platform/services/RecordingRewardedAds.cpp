/*
 * Answers ad requests from two scripted queues, one for loads and one for shows, and calls nobody
 * back during the request itself. A load or show is recorded, takes its outcome from the script at
 * once and leaves closures in a waiting list. DeliverOnWorkerThread later runs them in order.
 */
#include "platform/services/RecordingRewardedAds.h"

#include <utility>

namespace Vantrel::Platform::Services
{

void RecordingRewardedAds::Show(Completion onComplete)
{
    _requests.push_back({Kind::Show, false, {}, {}});
    _ready = false;
    QueueShow(std::move(onComplete));
}

void RecordingRewardedAds::QueueShow(Completion onComplete)
{
    bool rewarded = true;
    if (!_shows.empty())
    {
        rewarded = _shows.front();
        _shows.pop_front();
    }
    // The scripted outcome is used up even when there is no completion to tell.
    if (onComplete)
    {
        _waiting.push_back([onComplete = std::move(onComplete), rewarded] { onComplete(rewarded); });
    }
}

void RecordingRewardedAds::Load(bool showWhenLoaded)
{
    _requests.push_back({Kind::Load, showWhenLoaded, {}, {}});
    LoadOutcome outcome{false, kUnscriptedLoadMessage};
    if (!_loads.empty())
    {
        outcome = std::move(_loads.front());
        _loads.pop_front();
    }
    if (!outcome.Loads)
    {
        _waiting.push_back([this, message = std::move(outcome.FailureMessage)]
                           { _loadFailed.Invoke(message); });
        return;
    }
    if (showWhenLoaded)
    {
        // Shown as soon as it is loaded: the closed callback comes after the load's news.
        _waiting.push_back([this] { _loadSucceeded.Invoke(); });
        // Passes a copy of the completion as it is now, so a SetCompletion made before delivery
        // does not affect this show.
        QueueShow(_completion);
        return;
    }
    _waiting.push_back(
        [this]
        {
            // Set on delivery, not on request, and before the event, so a listener already finds
            // IsReady true.
            _ready = true;
            _loadSucceeded.Invoke();
        });
}

void RecordingRewardedAds::SetServerSideVerification(const std::string& userId, const std::string& customData)
{
    _requests.push_back({Kind::Verification, false, userId, customData});
}

void RecordingRewardedAds::ScriptLoad(bool loads, std::string failureMessage)
{
    _loads.push_back({loads, std::move(failureMessage)});
}

void RecordingRewardedAds::ScriptShow(bool rewarded)
{
    _shows.push_back(rewarded);
}

std::size_t RecordingRewardedAds::DeliverOnWorkerThread()
{
    std::vector<std::function<void()>> batch;
    // Requests made by a callback land in the emptied list and wait for the next delivery, instead
    // of growing the list being walked.
    batch.swap(_waiting);
    if (batch.empty())
    {
        return 0;
    }
    std::thread::id ran;
    std::thread worker(
        [&batch, &ran]
        {
            ran = std::this_thread::get_id();
            for (const std::function<void()>& callback : batch)
            {
                callback();
            }
        });
    worker.join();
    _lastDeliveryThread = ran;
    return batch.size();
}

} // namespace Vantrel::Platform::Services
