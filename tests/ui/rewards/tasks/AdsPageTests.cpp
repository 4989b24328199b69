// The ads page of the tasks window on scripted rewarded videos: only the first unclaimed task of the account
// is playable and only while videos are switched on, a row's video carries the task and the signed-in user,
// the video service's callbacks (from a worker thread) act on the main thread's next frame, a load failure
// disables its row, and on the silent backend of the platform every row is greyed. The account's
// resynchronisations go over gRPC to the scripted server on 127.0.0.1.

#include "tests/ui/rewards/tasks/TasksPageFixture.h"

#include "match/core/backend/IAuthManager.h"
#include "platform/services/RecordingRewardedAds.h"
#include "platform/services/SilentRewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/AdvertisementListUI.h"
#include "ui/rewards/AdvertisementSlotUI.h"
#include "ui/rewards/AdvertisementUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using Platform::Services::IRewardedAds;
using Platform::Services::RecordingRewardedAds;
using UI::Lobby::AdvertisementListUI;
using UI::Lobby::AdvertisementSlotUI;
using UI::Lobby::AdvertisementUI;
using UI::Lobby::TaskPageType;

// Fixture that runs the tasks window's ads page on a video double the case owns. EnterWithAds
// enters the lobby, remembers the installed ads instance, installs the double, refills the
// account's ad tasks and opens the page; the cases then find rows by task id and read or tap their
// buttons. The ads instance is shared process-wide while the doubles are locals of the test
// bodies, so RestoreAds puts the remembered one back, at the end of a loop round or in TearDown.
class AdsPageScreen : public TasksPageFixture
{
protected:
    void TearDown() override
    {
        // The earlier instance goes back first, so that the base teardown runs with it installed
        // and not with a double that was a local of the finished test body.
        RestoreAds();
        TasksPageFixture::TearDown();
    }
    // The sign-in manager's videos back in their place (a case's own go with it).
    void RestoreAds()
    {
        // An empty optional means no case swapped the instance, so there is nothing to put back; a
        // remembered null pointer is a value of its own and is put back as null. The value stays
        // set, so calling this once per round and again from TearDown installs the same pointer.
        if (_previousAds.has_value())
        {
            IRewardedAds::SetInstance(*_previousAds);
        }
    }

    AdvertisementListUI& List()
    {
        // Valid only while the tasks window is open: both the page pointer and the cast are used
        // without a check.
        return *dynamic_cast<AdvertisementUI*>(Window().Page(TaskPageType::Ads))->List();
    }
    // The shown row of the task, or null.
    AdvertisementSlotUI* RowOf(const std::string& taskId)
    {
        for (Core::UI::ISlotUI* row : List().ScrollList()->SlotComponents())
        {
            auto* slot = dynamic_cast<AdvertisementSlotUI*>(row);
            // Inactive components and those without data are passed over, so a row that is not on
            // show is never returned for a task it held before.
            if (slot != nullptr && slot->gameObject().ActiveSelf() && slot->SlotData() != nullptr &&
                slot->SlotData()->AdvertisementData.TaskId == taskId)
            {
                return slot;
            }
        }
        return nullptr;
    }
    static bool Playable(AdvertisementSlotUI& row) { return row.ShowAdButton()->Interactable(); }
    static Platform::Text& Caption(AdvertisementSlotUI& row)
    {
        return *Part(row, "ShowAd/Label").GetComponent<Platform::Text>();
    }
    // The lobby with the account's rewarded-ad tasks (claim states: -1 claimed), the page open on them.
    void EnterWithAds(IRewardedAds& ads, const std::vector<std::pair<std::string, int>>& tasks)
    {
        // The lobby comes first, so the instance remembered below is the one in place once the
        // lobby has loaded.
        EnterLobby();
        // Only the first call remembers the instance. A second call while a double is still
        // installed, as in the resync case with its two rounds, would otherwise save the double as
        // the one to go back to.
        if (!_previousAds.has_value())
        {
            _previousAds = IRewardedAds::Instance();
        }
        IRewardedAds::SetInstance(&ads);
        // The tasks of an earlier round are dropped, so the list holds exactly the ones passed in,
        // in their order, which decides the row that is offered.
        Account().RewardedAds.clear();
        for (const auto& [taskId, level] : tasks)
        {
            // Each task ends 24 hours from the real clock, so none expires while a case runs.
            Account().RewardedAds.push_back({taskId, std::chrono::time_point_cast<Engine::DateTimeTicks>(
                                                         std::chrono::system_clock::now() + 24h)});
            Account().SetTaskClaimable(taskId, level);
        }
        // Opened last, so that the page's first drawing already sees the double, the tasks and
        // their claim states.
        OpenWindow(TaskPageType::Ads);
    }
    bool LoadingShown() { return ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }

private:
    // Optional around a pointer, to tell "nothing remembered" from "the remembered instance was
    // null".
    std::optional<IRewardedAds*> _previousAds;
};

TEST_F(AdsPageScreen, OnlyTheFirstUnclaimedTaskIsPlayableAndOnlyWithVideosSwitchedOn)
{
    struct Row
    {
        const char* taskId;
        bool playable;
        const char* caption;
    };
    struct Case
    {
        const char* label;
        bool enabled;
        std::vector<std::pair<std::string, int>> tasks;
        std::vector<Row> rows;
        bool dot;
    };
    // In the first case task 01 is at -1 and reads Claimed, 02 is the first one left and is
    // playable, and 03 reads Watch but stays grey behind it. In the last case three tasks give two
    // rows: the id without a table entry gets no row and does not use up the turn, so 02 is
    // offered.
    const std::vector<Case> cases{
        {"the first claimed",
         true,
         {{"ad_tier01_01", -1}, {"ad_tier01_02", 0}, {"ad_tier01_03", 0}},
         {{"ad_tier01_01", false, "Claimed"},
          {"ad_tier01_02", true, "Watch"},
          {"ad_tier01_03", false, "Watch"}},
         true},
        {"videos switched off",
         false,
         {{"ad_tier01_01", 0}, {"ad_tier01_02", 0}, {"ad_tier01_03", 0}},
         {{"ad_tier01_01", false, "Watch"},
          {"ad_tier01_02", false, "Watch"},
          {"ad_tier01_03", false, "Watch"}},
         false},
        {"a task the table lacks",
         true,
         {{"ad_not_in_the_table", 0}, {"ad_tier01_02", 0}, {"ad_tier01_03", 0}},
         {{"ad_tier01_02", true, "Watch"}, {"ad_tier01_03", false, "Watch"}},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        RecordingRewardedAds ads(c.enabled);
        EnterWithAds(ads, c.tasks);
        // The row count is pinned because RowOf only finds the expected ids; a surplus row, such
        // as one for the id the table lacks, would go unnoticed.
        ASSERT_EQ(List().Slots().size(), c.rows.size());
        for (const Row& r : c.rows)
        {
            SCOPED_TRACE(r.taskId);
            AdvertisementSlotUI* row = RowOf(r.taskId);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(Playable(*row), r.playable);
            EXPECT_EQ(Caption(*row).GetText(), r.caption);
            // The red channel alone tells the two colours apart: 1.0 for the playable row, 0.5 for
            // the others.
            EXPECT_EQ(Caption(*row).GetColor().r, r.playable ? 1.0f : 0.5f)
                << "white when playable, grey else";
            ASSERT_TRUE(row->Reward().has_value());
        }
        EXPECT_EQ(Screens().Shown(AdsPage("Alarm")), c.dot);
        // Expected true in every case, also with videos switched off, where the dot is hidden. The
        // dot therefore depends on more than this function: an unclaimed task alone does not light
        // it.
        EXPECT_TRUE(AdvertisementListUI::HasClaimableAd());
        // The window is closed and seen to be gone before the instance is restored, because the
        // recorder is a local that ends with this round.
        Window().OnClickClose();
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Lobby::TasksUI>(); }));
        RestoreAds();
    }
}

TEST_F(AdsPageScreen, OnThePlatformsSilentBackendEveryRowIsGreyed)
{
    Platform::Services::SilentRewardedAds silent;
    // Both tasks are unclaimed, so the claim state cannot be what greys the first row; on a
    // backend that plays videos it would be offered.
    EnterWithAds(silent, {{"ad_tier01_01", 0}, {"ad_tier01_02", 0}});
    for (const char* taskId : {"ad_tier01_01", "ad_tier01_02"})
    {
        AdvertisementSlotUI* row = RowOf(taskId);
        ASSERT_NE(row, nullptr) << taskId;
        EXPECT_FALSE(Playable(*row)) << taskId;
    }
    EXPECT_FALSE(Screens().Shown(AdsPage("Alarm")));
}

TEST_F(AdsPageScreen, AVideosCallbacksFromAWorkerThreadActOnTheNextFrame)
{
    struct Case
    {
        const char* label;
        bool ready;    // a video already loaded
        bool rewarded; // watched to its end
        RecordingRewardedAds::Request play;
    };
    // A ready video is shown straight away, while one that is not ready must be loaded first, so
    // the second recorded request is a Show in one case and a Load in the other. Both leave the
    // user and task empty, since those travel with the verification request.
    const std::vector<Case> cases{
        {"a loaded video watched", true, true, {RecordingRewardedAds::Kind::Show, false, {}, {}}},
        {"a video loaded on demand and closed early",
         false,
         false,
         {RecordingRewardedAds::Kind::Load, true, {}, {}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        RecordingRewardedAds ads;
        EnterWithAds(ads, {{"ad_tier01_01", 0}});
        ads.SetReady(c.ready);
        // Without a loaded video the tap starts a load; it is scripted to succeed so that the show
        // scripted below can follow it.
        if (!c.ready)
        {
            ads.ScriptLoad(true);
        }
        ads.ScriptShow(c.rewarded);
        AdvertisementSlotUI* row = RowOf("ad_tier01_01");
        ASSERT_NE(row, nullptr);
        Tap(row->ShowAdButton()->gameObject());
        ASSERT_TRUE(LoadingShown()) << "the overlay stands while the video plays";
        const Engine::IAuthManager* auth = Engine::IAuthManager::Instance();
        // With no sign-in manager or no user id the expected user is the empty string, so the
        // comparison below also holds for a lobby without a signed-in user.
        const std::string user = auth != nullptr ? auth->UserId().value_or("") : "";
        // The count is asserted before the two are indexed. The verification data must be the
        // earlier request, so that it is set before the video it belongs to is shown or loaded.
        ASSERT_EQ(ads.Requests().size(), 2u);
        EXPECT_EQ(ads.Requests()[0], (RecordingRewardedAds::Request{RecordingRewardedAds::Kind::Verification,
                                                                    false, user, "ad_tier01_01"}));
        EXPECT_EQ(ads.Requests()[1], c.play);

        // Read before the callbacks are delivered, so that any sync they cause is counted in the
        // difference.
        const std::size_t syncs = Syncs();
        ASSERT_GT(ads.DeliverOnWorkerThread(), 0u);
        // No frame is stepped between the delivery and this check, so an overlay already gone here
        // would have been closed by the callback itself, on the worker thread.
        EXPECT_TRUE(LoadingShown()) << "nothing is changed off the main thread";
        ASSERT_TRUE(StepUntilTrue([&] { return !LoadingShown(); }));
        if (c.rewarded)
        {
            ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == syncs + 1; }))
                << "a watched video resyncs the account, which then holds the task as claimed";
        }
        // Three more frames give an unwanted sync the chance to appear: a second one after a
        // watched video, or any at all after one closed early. With 4 syncs before, the count must
        // end at 5 or at 4.
        Step(3);
        EXPECT_EQ(Syncs(), syncs + (c.rewarded ? 1 : 0));
        Window().OnClickClose();
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Lobby::TasksUI>(); }));
        RestoreAds();
    }
}

TEST_F(AdsPageScreen, AFailedLoadDisablesItsRowOnTheMainThreadAndClosesTheOverlay)
{
    RecordingRewardedAds ads;
    EnterWithAds(ads, {{"ad_tier01_01", 0}, {"ad_tier01_02", 0}});
    // The failure is scripted before the tap, since the tap is what starts the load.
    ads.ScriptLoad(false, "no fill");
    AdvertisementSlotUI* row = RowOf("ad_tier01_01");
    ASSERT_NE(row, nullptr);
    Tap(row->ShowAdButton()->gameObject());
    ASSERT_TRUE(LoadingShown());
    // Exactly one callback is due, the load failure; no show may follow it.
    EXPECT_EQ(ads.DeliverOnWorkerThread(), 1u);
    EXPECT_TRUE(Playable(*row)) << "the worker thread left the button alone";
    ASSERT_TRUE(StepUntilTrue([&] { return !LoadingShown(); }));
    EXPECT_FALSE(Playable(*row));
    // A failed load does not pass the offer on: the first task is still unclaimed, so the second
    // keeps waiting behind it.
    AdvertisementSlotUI* next = RowOf("ad_tier01_02");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(Playable(*next)) << "the rows after the offered one still wait";

    // A second tap on a rebuilt row subscribes once: one failure, one warning's worth of work.
    Window().SetPage(TaskPageType::Ads);
    // Looked up again because the rebuilt page decides which component now shows the task; the
    // pointer from before SetPage may no longer be the right one.
    row = RowOf("ad_tier01_01");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Playable(*row)) << "rebuilt, the row offers its video again";
    Tap(row->ShowAdButton()->gameObject());
    // Two taps have been made by now. A handler added anew on each tap would give 2 here, and a
    // single failure would then be handled twice.
    EXPECT_EQ(ads.LoadFailed().SubscriberCount(), 1u) << "the row's handler is registered once";
    EXPECT_EQ(ads.DeliverOnWorkerThread(), 1u);
    ASSERT_TRUE(StepUntilTrue([&] { return !LoadingShown(); }));
}

TEST_F(AdsPageScreen, WithoutTasksTheListResyncsAfterOneOClockAndThenWaitsLongerEachTime)
{
    // Every sync answers an account without rewarded-ad tasks, or answers after its deadline has passed.
    frontend::SyncResponse bare;
    *bare.mutable_userstate() = UserStateSamples::Accepted();
    bare.mutable_userstate()->clear_rewardedads();
    struct Outcome
    {
        const char* label;
        CallScript sync;
        std::chrono::milliseconds deadline;
    };
    // In the second outcome the server answers after 2 s but the client gives up after 300 ms, so
    // the call fails; both outcomes must lead to the same waits.
    const std::vector<Outcome> outcomes{
        {"an answer without tasks", CallScript().Answer(bare), std::chrono::seconds(30)},
        {"a sync whose deadline passes", CallScript().Delay(2s).Answer(bare), 300ms},
    };
    // One recorder for both rounds: the second round's lobby loads while the first one's is still installed.
    RecordingRewardedAds ads;
    for (const Outcome& outcome : outcomes)
    {
        SCOPED_TRACE(outcome.label);
        // Entered with one task so that the page opens in its usual state; the tasks are cleared
        // only once the clock and the server script are in place.
        EnterWithAds(ads, {{"ad_tier01_01", 0}});
        AdvertisementListUI& list = List();
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        // The list keeps its clock after this case's loop (and its fixture) have gone: the clock owns the
        // time.
        const auto clock = std::make_shared<std::chrono::system_clock::time_point>(today + 30min);
        // An alias of the shared clock: moving it with += also moves the time the list reads.
        std::chrono::system_clock::time_point& now = *clock;
        list.SetUtcClock([clock] { return *clock; });
        server.SetDefault(kSyncCall, outcome.sync);
        // Script and deadline are set after the lobby has loaded, so they apply to the list's
        // syncs and not to the lobby's own calls.
        client->SetCallDeadline(outcome.deadline);
        Account().RewardedAds.clear();
        Window().SetPage(TaskPageType::Ads);
        EXPECT_TRUE(List().Slots().empty());
        // With no task to take an end from, the list waits for one o'clock UTC: the clock stands
        // at 00:30, so that is today at 01:00.
        EXPECT_EQ(list.Expiration(), std::chrono::time_point_cast<Engine::DateTimeTicks>(today + 1h));

        const std::size_t before = Syncs();
        struct Wait
        {
            std::chrono::seconds advance;
            // Total since the loop began, not the number this step adds.
            std::size_t syncs;
        };
        // The clock starts at 00:30:00. After 10 s nothing is due; 1800 s more make it 01:00:10
        // and the first sync goes out. The next wait is 30 s: 29 s are too few, 31 s bring the
        // second. Then it is 60 s: 59 s are too few, 61 s bring the third.
        for (const Wait w :
             {Wait{10s, 0}, Wait{1800s, 1}, Wait{29s, 1}, Wait{2s, 2}, Wait{59s, 2}, Wait{2s, 3}})
        {
            now += w.advance;
            // Two frames let the list notice the moved clock. The wait below then lets a started
            // sync finish, so that the next step begins with an idle list; if none was started it
            // passes at once.
            Step(2);
            ASSERT_TRUE(StepUntilTrue([&] { return !list.Resyncing(); }));
            EXPECT_EQ(Syncs(), before + w.syncs) << "after " << w.advance.count() << " s more";
        }
        EXPECT_TRUE(List().Slots().empty());
        // The usual long deadline is put back before the next round enters its lobby, whose calls
        // could not be relied on to finish within 300 ms.
        client->SetCallDeadline(std::chrono::seconds(30));
        // The next case's lobby is synced as the fixture's is.
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
    }
}

} // namespace
} // namespace Vantrel::Testing
