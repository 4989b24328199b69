// The scripted rewarded videos: every request recorded in order, loads and shows played out as scripted, and
// their callbacks held until a delivery runs them on a thread that is not the caller's.
#include "platform/services/RecordingRewardedAds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Platform::Services
{
namespace
{

// What the callbacks of one flow reported, and on which thread.
struct Heard
{
    // Grows in step with threads: entry i of one belongs to entry i of the other.
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

// One row of the table: what is scripted, which request is made, and what must be heard and left
// ready afterwards.
struct FlowCase
{
    const char* label;
    // The script: an optional load outcome (loads, message) and an optional show outcome.
    std::optional<std::pair<bool, std::string>> load;
    // Whether the scripted show pays its reward; without a value no show is scripted.
    std::optional<bool> show;
    // The request: Load(showWhenLoaded) when set, else Show on a video already loaded.
    std::optional<bool> loadShowing;
    // "closed" comes from the callback set with SetCompletion, "completed" from the one handed to
    // Show; 1 means rewarded and 0 not.
    std::vector<std::string> expected;
    bool readyAfter;
};

// Each case scripts a fresh object, makes one request, checks that nothing is heard yet, and then
// delivers. In the case "a load shown at once", Load(true) queues two callbacks, so a single
// delivery returns 2 and the events are "loaded" and then "closed 0".
TEST(RecordingRewardedAds, PlaysTheScriptAndCallsBackOnAWorkerThreadOnlyWhenDelivered)
{
    const std::vector<FlowCase> cases{
        {"a loaded video watched to its end", std::nullopt, true, std::nullopt, {"completed 1"}, false},
        {"a loaded video closed early", std::nullopt, false, std::nullopt, {"completed 0"}, false},
        {"a load kept for later", std::make_pair(true, std::string()), std::nullopt, false, {"loaded"}, true},
        {"a load shown at once",
         std::make_pair(true, std::string()),
         false,
         true,
         {"loaded", "closed 0"},
         false},
        {"a load that fails",
         std::make_pair(false, std::string("no fill")),
         std::nullopt,
         true,
         {"failed no fill"},
         false},
        {"an unscripted load",
         std::nullopt,
         std::nullopt,
         false,
         {std::string("failed ") + RecordingRewardedAds::kUnscriptedLoadMessage},
         false},
    };
    for (const FlowCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        RecordingRewardedAds ads;
        Heard heard;
        auto note = [&heard](std::string what)
        {
            heard.events.push_back(std::move(what));
            heard.threads.push_back(std::this_thread::get_id());
        };
        // Subscribed before the request, so that the outcome of the load has a listener.
        ads.LoadFailed().Subscribe([&](const std::string& message) { note("failed " + message); });
        ads.LoadSucceeded().Subscribe([&] { note("loaded"); });
        if (c.load)
        {
            ads.ScriptLoad(c.load->first, c.load->second);
        }
        if (c.show)
        {
            ads.ScriptShow(*c.show);
        }
        if (c.loadShowing)
        {
            // Load takes no callback of its own, so the end of a video it shows by itself is
            // reported through this one.
            ads.SetCompletion([&](bool rewarded) { note(std::string("closed ") + (rewarded ? "1" : "0")); });
            ads.Load(*c.loadShowing);
        }
        else
        {
            // Takes the place of an earlier load, which would have added its own event to the
            // list.
            ads.SetReady(true);
            ads.Show([&](bool rewarded) { note(std::string("completed ") + (rewarded ? "1" : "0")); });
        }
        EXPECT_TRUE(heard.events.empty()) << "nothing is heard before the delivery";

        // The events are read without a lock right after this, so the delivery must have finished
        // on its thread by the time it returns the count.
        EXPECT_EQ(ads.DeliverOnWorkerThread(), c.expected.size());
        EXPECT_EQ(heard.events, c.expected);
        for (const std::thread::id& thread : heard.threads)
        {
            EXPECT_NE(thread, std::this_thread::get_id());
            EXPECT_EQ(thread, ads.LastDeliveryThread());
        }
        // Only the load kept for later leaves a video ready; showing one uses it up, and a failed
        // load brings none.
        EXPECT_EQ(ads.IsReady(), c.readyAfter);
        EXPECT_EQ(ads.DeliverOnWorkerThread(), 0u) << "each callback is delivered once";
    }
}

TEST(RecordingRewardedAds, RecordsTheRequestsInOrderAndFollowsItsSwitch)
{
    RecordingRewardedAds ads;
    EXPECT_TRUE(ads.IsEnabled());
    // Switching off changes only what IsEnabled reports: the requests below are still recorded.
    ads.SetEnabled(false);
    EXPECT_FALSE(ads.IsEnabled());

    ads.SetServerSideVerification("user-7", "ad_task_1");
    ads.Load(true);
    ads.Show({});
    using Request = RecordingRewardedAds::Request;
    using Kind = RecordingRewardedAds::Kind;
    // Verification fills the two texts and Load the flag, here true for showing at once; the other
    // fields keep their defaults.
    EXPECT_EQ(ads.Requests(), (std::vector<Request>{{Kind::Verification, false, "user-7", "ad_task_1"},
                                                    {Kind::Load, true, {}, {}},
                                                    {Kind::Show, false, {}, {}}}));
    EXPECT_EQ(ads.WaitingCallbacks(), 1u)
        << "the unscripted load's failure; a show without completion adds none";
}

} // namespace
} // namespace Vantrel::Platform::Services
