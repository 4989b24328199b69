// Claiming task rewards in the lobby over real gRPC to the scripted server: only claimable tasks go, in one
// call; loot boxes open first with the answer's entries and the common popup follows them; ignored kinds are
// not shown; whatever the outcome the overlay closes, the callbacks run once and the request is left empty.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/ContentType.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/rewards/RewardTables.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/ClaimRewardContainer.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/LootBoxSequenceEvent.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ContentType;
using UI::Rewards::ClaimRewardContainer;
using UI::Rewards::ClaimRewardRequest;

using Ids = std::vector<std::string>;

// The full gRPC method path, package then service then method. The same string enqueues the
// scripted answers and looks up the recorded calls, so a mismatch with the service definition
// would leave both without the claim.
constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";

// The loot-box opening as the claim sees it: the boxes it was given and the close callback, run on demand.
class RecordingLootBoxScreen final : public UI::ILootBoxRewardUI
{
public:
    // In place of the lobby's screen, once the lobby is loaded.
    void Install() { SetInstance(this); }
    ~RecordingLootBoxScreen() override
    {
        // Unregisters only while this recorder is still the registered instance, so a screen that
        // took the place later keeps it. Without the reset the static instance would point at a
        // destroyed fixture member.
        if (Instance() == this)
        {
            SetInstance(nullptr);
        }
    }
    void Open(std::vector<Box> boxes, std::function<void()> onClose) override
    {
        // Only records: nothing runs onClose here, so the test decides when the boxes count as
        // closed and can look at the screen before that.
        opened.push_back(std::move(boxes));
        // The parameter hides the member of the same name, hence the explicit this.
        this->onClose = std::move(onClose);
    }
    std::vector<std::vector<Box>> opened;
    std::function<void()> onClose;
};

class ClaimRewardFlow : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        // Order matters: the lobby must be loaded before the recorder takes over its loot-box
        // screen, and the account sync supplies the claimable tasks that the requests are filtered
        // against.
        EnterLobby();
        SyncAccount(); // task-0, task-1 and task-2 claimable
        boxes.Install();
    }

    // Builds a successful answer: the given task claims in order plus an accepted user state. An
    // empty list still gives a well-formed answer that names no task.
    static frontend::ClaimRewardsResponse Answer(const std::vector<frontend::TaskClaimEntry>& claims)
    {
        frontend::ClaimRewardsResponse answer;
        for (const auto& claim : claims)
        {
            *answer.add_taskclaims() = claim;
        }
        *answer.mutable_userstate() = UserStateSamples::Accepted();
        return answer;
    }
    // One task's part of the answer. The entries stand for what came out of its loot boxes, so a
    // task that pays plain currency is answered with an empty list.
    static frontend::TaskClaimEntry Claim(const std::string& taskId,
                                          std::vector<frontend::RewardClaimEntry> entries)
    {
        frontend::TaskClaimEntry claim;
        claim.set_taskid(taskId);
        for (const auto& entry : entries)
        {
            *claim.add_rewardclaims() = entry;
        }
        return claim;
    }

    // Starts the claim and steps until it ends; counts the callback's runs.
    void RunClaim(ClaimRewardRequest& request, int& callbacks)
    {
        // The counter is captured by reference, so the caller's int has to live until the claim
        // has ended. This callback is added after those the test registered itself.
        request.AddOnClaimEvent([&callbacks] { ++callbacks; });
        // The task is held in a local so its end can be polled. The claim advances while the
        // fixture steps, so blocking on it here instead would leave nothing to drive it.
        Platform::Task<void> claim = request.ClaimRewards();
        // ASSERT macros return without a value, which is why this helper is void and hands the
        // count back through a reference.
        ASSERT_TRUE(StepUntilTrue([&] { return claim.IsCompleted(); }));
        ASSERT_FALSE(claim.IsFaulted());
        // One more step after the task has ended, so that the screens the claim asked for have
        // settled before the test reads them.
        Step();
    }

    // Joins the ids of all recorded claim calls into one list. Two calls with one id each look the
    // same here as one call with two, so tests that care about a single call also check the number
    // of calls.
    std::vector<std::string> AskedTaskIds() const
    {
        std::vector<std::string> ids;
        for (const auto& call : server.Calls(kClaimCall))
        {
            const auto asked = call.Request<frontend::ClaimRewardsRequest>();
            ids.insert(ids.end(), asked.taskids().begin(), asked.taskids().end());
        }
        return ids;
    }

    // Dereferences the looked-up screen without a null check; the tests assert PopupOpen() before
    // they use it.
    UI::CommonRewardPopupUI& Popup() { return *ScreenManager().GetUI<UI::CommonRewardPopupUI>(); }
    bool PopupOpen() { return ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>(); }
    bool LoadingOpen() { return ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }

    // Being a member of the derived fixture, it is destroyed before the base fixture, and its
    // destructor gives up the instance at that point.
    RecordingLootBoxScreen boxes;
};

TEST_F(ClaimRewardFlow, OnlyClaimableTasksGoInOneCallAndTheirRewardsShowInThePopup)
{
    // The answer confirms task-0 but carries no entries. The 100 gold and 5 gems expected below
    // therefore come from the container's reward ids, not from the answer.
    server.Enqueue(kClaimCall, CallScript().Answer(Answer({Claim("task-0", {})})));
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({
        ClaimRewardContainer("task-0", Ids{"rw_gold_100", "rw_gem_5"}),
        ClaimRewardContainer("task-0", Ids{"rw_gold_200"}),     // twice: skipped
        ClaimRewardContainer("task-unknown", Ids{"rw_gem_10"}), // not claimable: skipped
    });
    // The filter works when the containers are set, before any call: three containers go in and
    // one task id is left.
    EXPECT_EQ(request->TaskIds(), std::vector<std::string>{"task-0"});
    int callbacks = 0;
    RunClaim(*request, callbacks);

    EXPECT_EQ(AskedTaskIds(), std::vector<std::string>{"task-0"});
    EXPECT_EQ(server.Calls(kClaimCall).size(), 1u);
    ASSERT_TRUE(PopupOpen());
    // The skipped duplicate adds nothing: its 200 gold neither makes a third entry nor raises the
    // first amount to 300. The order is that of the reward ids in the container.
    ASSERT_EQ(Popup().Rewards().size(), 2u);
    EXPECT_EQ(Popup().Rewards()[0].ContentId, RewardTables::kGold);
    EXPECT_EQ(Popup().Rewards()[0].Amount, 100);
    EXPECT_EQ(Popup().Rewards()[1].ContentId, RewardTables::kGem);
    EXPECT_EQ(Popup().Rewards()[1].Amount, 5);
    EXPECT_TRUE(boxes.opened.empty());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(request->IsEmpty());
    EXPECT_FALSE(LoadingOpen());
}

TEST_F(ClaimRewardFlow, LootBoxesOpenFirstWithTheAnswersEntriesAndThePopupFollowsThem)
{
    // task-1 pays a legendary box and 50 gold; its answer's entries are the box's contents.
    const std::vector<frontend::RewardClaimEntry> contents{RewardTables::Entry(9001, 300),
                                                           RewardTables::Entry(20007, 2)};
    server.Enqueue(kClaimCall, CallScript().Answer(Answer({Claim("task-1", contents)})));
    auto request = ClaimRewardRequest::Create();
    // Find returns a pointer into the content table and the pairs below dereference it, so all
    // three lookups are asserted before use.
    const auto* legendaryBox =
        Engine::Data::DataManager::Instance().ContentData().Find(RewardTables::kLegendaryBox);
    const auto* gold = Engine::Data::DataManager::Instance().ContentData().Find(RewardTables::kGold);
    const auto* attendance = Engine::Data::DataManager::Instance().ContentData().Find(9005);
    ASSERT_TRUE(legendaryBox != nullptr && gold != nullptr && attendance != nullptr);
    // Three pays with three different fates: the box goes to the opening, the 50 gold waits for
    // the popup, and the 10 attendance points are dropped because their content type is ignored.
    request
        ->SetClaimRewardContainers({ClaimRewardContainer(
            "task-1",
            std::vector<UI::Rewards::ContentAmountPair>{{*legendaryBox, 1}, {*gold, 50}, {*attendance, 10}})})
        .SetIgnoreContentTypes({ContentType::WelcomeAttendancePoint});
    int callbacks = 0;
    RunClaim(*request, callbacks);

    ASSERT_EQ(boxes.opened.size(), 1u);
    ASSERT_EQ(boxes.opened[0].size(), 1u);
    // The two halves of a box come from different places: the tier from the box content in the
    // container, the entries from the server's answer for the same task, in the answer's order.
    EXPECT_EQ(boxes.opened[0][0].Tier, Engine::Data::LootBoxTier::Legendary);
    ASSERT_EQ(boxes.opened[0][0].Entries.size(), 2u);
    EXPECT_EQ(boxes.opened[0][0].Entries[1].contentid(), "20007");
    EXPECT_FALSE(PopupOpen()) << "the popup waits for the boxes";
    // The claim's callbacks have already run although the boxes are still open. They mark the end
    // of the claim, not the end of what is shown.
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(boxes.onClose);
    // Stands in for the player closing the last box. The popup opens from this callback, so
    // without the call it would never appear.
    boxes.onClose();
    Step();
    ASSERT_TRUE(PopupOpen());
    ASSERT_EQ(Popup().Rewards().size(), 1u) << "the attendance points are left out";
    EXPECT_EQ(Popup().Rewards()[0].Amount, 50);
}

TEST_F(ClaimRewardFlow, EveryOutcomeClosesTheOverlayRunsTheCallbacksOnceAndEmptiesTheRequest)
{
    struct Case
    {
        std::string label;
        // A factory instead of a finished script, so each script is built only when its case comes
        // up.
        std::function<CallScript()> script;
        bool popupShown;
    };
    // Only the first row shows a popup, since its answer names the requested task-2. The
    // unknown-task row is a successful call too, but it names a task the request does not hold, so
    // the 70 gold stays unshown. In the last row "9x" does not read as a content id.
    const std::vector<Case> cases{
        {"success", [] { return CallScript().Answer(Answer({Claim("task-2", {})})); }, true},
        {"error status", [] { return CallScript().Fail(grpc::StatusCode::INTERNAL, "down"); }, false},
        {"deadline", [] { return CallScript().Delay(std::chrono::milliseconds(3000)).Answer(Answer({})); },
         false},
        {"unknown task only",
         []
         { return CallScript().Answer(Answer({Claim("task-elsewhere", {RewardTables::Entry(9001, 1)})})); },
         false},
        {"malformed box content",
         [] { return CallScript().Answer(Answer({Claim("task-2", {RewardTables::Entry("9x", 1)})})); },
         false},
    };
    // Half a second against the scripted delay of 3000 ms makes the deadline case fail on the
    // client's side, while the undelayed answers of the other cases fit within it.
    client->SetCallDeadline(std::chrono::milliseconds(500));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The popup of the success case is still open when the next case starts. Left open, it
        // would make the cases that expect no popup fail.
        if (PopupOpen())
        {
            ScreenManager().CloseUI<UI::CommonRewardPopupUI>();
            Step();
        }
        boxes.opened.clear();
        server.Enqueue(kClaimCall, c.script());
        auto request = ClaimRewardRequest::Create();
        const auto* box = Engine::Data::DataManager::Instance().ContentData().Find(RewardTables::kCommonBox);
        const auto* gold = Engine::Data::DataManager::Instance().ContentData().Find(RewardTables::kGold);
        ASSERT_TRUE(box != nullptr && gold != nullptr);
        // The malformed answer's box fails the walk before the gold of the same task is collected.
        const bool withBox = c.label == "malformed box content";
        std::vector<UI::Rewards::ContentAmountPair> pays{{*gold, 70}};
        // Only the malformed case pays a box, because the answer's entries matter as box contents.
        // Its pays become one box followed by 70 gold; the other cases pay the gold alone.
        if (withBox)
        {
            pays.insert(pays.begin(), UI::Rewards::ContentAmountPair(*box, 1));
        }
        request->SetClaimRewardContainers({ClaimRewardContainer("task-2", pays)});
        int callbacks = 0;
        RunClaim(*request, callbacks);
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(request->IsEmpty());
        EXPECT_FALSE(LoadingOpen());
        EXPECT_EQ(PopupOpen(), c.popupShown);
        // Holds for the malformed case as well: a box whose contents cannot be read is not opened
        // with partial entries.
        EXPECT_TRUE(boxes.opened.empty());
    }
}

TEST_F(ClaimRewardFlow, ARequestWithNoTaskLeftStillCallsAndShowsNothing)
{
    server.Enqueue(kClaimCall, CallScript().Answer(Answer({})));
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({ClaimRewardContainer("task-unknown", Ids{"rw_gold_100"})});
    int removed = 0;
    ClaimRewardRequest::CallbackId id = 0;
    // The add writes the id through the pointer and returns the request for chaining. Since C++17
    // the object expression is evaluated before the arguments, so the removal reads the id just
    // written and not the initial 0.
    request->AddOnClaimEvent([&removed] { ++removed; }, &id).RemoveClaimEvent(id);
    int callbacks = 0;
    RunClaim(*request, callbacks);
    // The number of calls is needed beside the empty id list, which would look the same if no call
    // had been made.
    EXPECT_EQ(server.Calls(kClaimCall).size(), 1u);
    EXPECT_TRUE(AskedTaskIds().empty());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(callbacks, 1);
    // The removed callback stays silent while the one added by RunClaim runs, so a removal takes
    // out just the id it is given.
    EXPECT_EQ(removed, 0);
}

// The lobby's own loot-box opening (no stand-in): the popup of the task's gold follows the box's close.
class ClaimRewardOnTheLobbysScreens : public LobbyScreenFixture
{
protected:
    // The same entry as in the other fixture but without installing a recorder, so the claim
    // reaches the loot-box screen that the lobby registered.
    void SetUp() override
    {
        EnterLobby();
        SyncAccount();
    }
    UI::CommonRewardPopupUI& Popup() { return *ScreenManager().GetUI<UI::CommonRewardPopupUI>(); }
};

TEST_F(ClaimRewardOnTheLobbysScreens, ThePopupOpensWhenTheLastBoxHasClosed)
{
    frontend::ClaimRewardsResponse answer;
    frontend::TaskClaimEntry claim;
    claim.set_taskid("task-0");
    *claim.add_rewardclaims() = RewardTables::Entry(9008, 40);
    *answer.add_taskclaims() = claim;
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    server.Enqueue(kClaimCall, CallScript().Answer(answer));
    const auto& contents = Engine::Data::DataManager::Instance().ContentData();
    auto request = ClaimRewardRequest::Create();
    // The box's content, 40 of 9008, is in the answer, while the 50 gold is a direct reward of the
    // container. Only the latter may reach the popup.
    request->SetClaimRewardContainers({ClaimRewardContainer(
        "task-0", std::vector<UI::Rewards::ContentAmountPair>{{*contents.Find(RewardTables::kCommonBox), 1},
                                                              {*contents.Find(RewardTables::kGold), 50}})});
    Platform::Task<void> running = request->ClaimRewards();
    // The claim ends while the opening is still on screen; it does not wait for the player's taps.
    ASSERT_TRUE(StepUntilTrue([&] { return running.IsCompleted(); }));
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Rewards::LootBoxRewardUI>());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    // Wait for the box to idle, open it, reveal its one reward, and let it go.
    auto& screen = *ScreenManager().GetUI<UI::Rewards::LootBoxRewardUI>();
    // Two taps are enough for a box with one reward: the first opens it and reveals the reward,
    // the second sends the box away, after which the screen closes by itself.
    for (int tap = 0; tap < 2; ++tap)
    {
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                // Touch is already enabled while the box appears, and a tap then would open it at
                // once. Waiting that step out keeps each tap tied to a known step.
                return screen.TouchEnabled() &&
                       screen.CurrentSequence() != UI::Rewards::LootBoxSequenceEvent::E::BoxAppear;
            }));
        Screens().Click("Center/LootBoxRewardUI/TapArea");
    }
    // The closing animation ends the screen, so the close is waited for; the popup has to be open
    // as soon as the screen is gone, with no further step.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Rewards::LootBoxRewardUI>(); }));
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    ASSERT_EQ(Popup().Rewards().size(), 1u);
    EXPECT_EQ(Popup().Rewards()[0].Amount, 50);
}

} // namespace
} // namespace Vantrel::Testing
