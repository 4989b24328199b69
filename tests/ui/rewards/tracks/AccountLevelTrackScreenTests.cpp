// The account level reward track in the lobby: the slots of the rewarded levels with their claim states, the
// list centred on the first claimable slot, the stadium and shortcut buttons, the bar, and the claims of one
// slot and of all, over real gRPC to the scripted server on 127.0.0.1.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/StadiumData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/rewards/AccountLevelReward.h"
#include "ui/rewards/AccountLevelRewardUI.h"
#include "ui/rewards/AccountRewardListUI.h"
#include "ui/rewards/AccountRewardSlotData.h"
#include "ui/rewards/AccountRewardSlotUI.h"
#include "ui/rewards/IAccountLevelRewardUI.h"
#include "ui/rewards/StadiumLevelBarUI.h"
#include "ui/rewards/StadiumPowerUpSlotUI.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Rewards::AccountLevelRewardUI;
using UI::Rewards::AccountRewardListUI;
using UI::Rewards::AccountRewardSlotUI;

// The full gRPC method path. The same string scripts the server's answers and looks up the
// recorded calls, so a mismatch with the service definition would leave both pointing at a method
// the screen does not call.
constexpr const char* kAccountClaimCall = "/frontend.Reward/ClaimRewards";

// Tests here run in a fixed order: EnterWith scripts the Sync answer and enters the lobby,
// OpenTrack opens the screen on that account, and then the rows, buttons and recorded calls are
// read. The helpers look the screen up on each use and keep no pointers of their own.
class AccountLevelTrackScreen : public LobbyScreenFixture
{
protected:
    // The account the Sync answers: the sample account (450 experience, level 3) with the given account
    // level tasks' claim states (above 0 claimable, -1 claimed).
    static commons::UserState StateWith(const std::map<std::string, int>& tasks, int exp = 450)
    {
        // Starts from the complete sample so that a test names just the experience and the tasks
        // it cares about.
        commons::UserState state = UserStateSamples::Accepted();
        state.mutable_userdata()->set_accountexp(exp);
        // Assigning by key adds the task or overwrites its value. Entries of the sample that the
        // map does not name stay as they are, so an empty map changes no claim state.
        for (const auto& [taskId, value] : tasks)
        {
            (*state.mutable_claimabletasks())[taskId] = value;
        }
        return state;
    }
    void EnterWith(const std::map<std::string, int>& tasks, int exp = 450)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = StateWith(tasks, exp);
        // The answer has to be scripted before SyncAccount asks for it, otherwise the account
        // would not carry this test's tasks and experience.
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        EnterLobby();
        SyncAccount();
    }
    static frontend::ClaimRewardsResponse ClaimAnswer(const std::map<std::string, int>& tasks,
                                                      const std::vector<std::string>& claimed, int exp = 450)
    {
        // Builds both halves of a claim's answer: the ids reported as claimed and the account
        // after the claim. Neither is derived from the other, so the caller must pass the claimed
        // tasks with -1 in the state as well as listing their ids.
        frontend::ClaimRewardsResponse answer;
        for (const std::string& taskId : claimed)
        {
            answer.add_taskclaims()->set_taskid(taskId);
        }
        *answer.mutable_userstate() = StateWith(tasks, exp);
        return answer;
    }

    AccountLevelRewardUI& Track()
    {
        // The check is an EXPECT because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a reference.
        AccountLevelRewardUI* screen = ScreenManager().GetUI<AccountLevelRewardUI>();
        EXPECT_NE(screen, nullptr) << "the lobby has no account level reward screen";
        return *screen;
    }
    AccountRewardListUI& List() { return *Track().List(); }
    void OpenTrack()
    {
        ASSERT_NE(UI::Rewards::IAccountLevelRewardUI::Instance(), nullptr);
        UI::Rewards::IAccountLevelRewardUI::Instance()->Open();
        // Opening spans several frames. The screen must count as open before its list is looked
        // at, and the list must be both ready and filled before a test reads rows or the scroll
        // position.
        ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<AccountLevelRewardUI>(); }));
        ASSERT_TRUE(
            StepUntilTrue([&] { return List().IsScrollListReady() && List().FetchedDataCount() > 0; }));
        Step(2);
    }
    std::string InTrack(const std::string& path)
    {
        // The screen's own object name is put into the path, so "Panel/GetAllButton" becomes
        // "Center/<screen name>/Panel/GetAllButton" and the tests do not depend on how the object
        // is called.
        return "Center/" + Track().gameObject().Name() + "/" + path;
    }

    // The shown row bound to the task's record, or null.
    AccountRewardSlotUI* SlotOf(const std::string& taskId)
    {
        // Searches the row widgets, not the records, so a level whose slot has no active row gives
        // null. Inactive and unbound rows are skipped before the task id is compared. Look the row
        // up again after a redraw or a scroll instead of keeping the pointer, as its binding can
        // change.
        for (Core::UI::ISlotUI* row : List().SlotComponents())
        {
            auto* slot = dynamic_cast<AccountRewardSlotUI*>(row);
            if (slot != nullptr && slot->gameObject().ActiveSelf() && slot->SlotData() != nullptr &&
                slot->SlotData()->TaskId == taskId)
            {
                return slot;
            }
        }
        return nullptr;
    }
    static Platform::GameObject& Part(AccountRewardSlotUI& slot, const char* path)
    {
        // The path is relative to the slot's own object, so the same part name works for whichever
        // row the level is bound to.
        Platform::Transform* part = slot.gameObject().Transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    static std::string TextOf(AccountRewardSlotUI& slot, const char* path)
    {
        return Part(slot, path).GetComponent<Platform::Text>()->GetText();
    }
    static Platform::Button& ClaimButton(AccountRewardSlotUI& slot)
    {
        return *Part(slot, "GetReward").GetComponent<Platform::Button>();
    }
    // A player's tap on the widget: a press at its centre and the release a frame later.
    void Tap(Platform::GameObject& widget)
    {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: corners at
        // (100, 40) and (180, 80) give a press at (140, 60).
        std::array<Platform::Vector3, 4> corners{};
        dynamic_cast<Platform::RectTransform&>(widget.Transform()).GetWorldCorners(corners);
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
    // The content's offset is 0 at the start of the track and falls below 0 as the view moves
    // towards higher levels, so later slots have more negative centring positions.
    float ContentX() { return List().ScrollRect()->Content()->AnchoredPosition().x; }
    int IndexOfTask(const std::string& taskId)
    {
        // Searches the list's records, which include the levels out of view, unlike SlotOf. The
        // result is the index that GetElementPositionX takes, and -1 means the task has no slot.
        // The reference cast throws std::bad_cast if a record is of another type.
        const auto& records = List().SlotData();
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            if (dynamic_cast<const UI::Rewards::LevelRewardSlotData&>(*records[i]).TaskId == taskId)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::vector<std::string> AskedClaims()
    {
        // Joins the task ids of the recorded claim requests in call order. The borders between
        // requests are lost here, so a test that cares about them must also check the number of
        // calls.
        std::vector<std::string> ids;
        for (const auto& call : server.Calls(kAccountClaimCall))
        {
            const auto asked = call.Request<frontend::ClaimRewardsRequest>();
            ids.insert(ids.end(), asked.taskids().begin(), asked.taskids().end());
        }
        return ids;
    }
    // The claim tests use this lock as the sign that a request is still running: it is set right
    // after the tap and its release is what they wait for.
    bool EscapeLocked() { return ScreenManager().IsEscapeLocked(); }
};

TEST_F(AccountLevelTrackScreen, OpensWithASlotPerRewardedLevelCentredOnTheFirstClaimable)
{
    // With 450 experience, level 3 (300) is reached and level 4 (600) is not. The tasks add one
    // claimed and one claimable slot, so the three states can be told apart in one view.
    EnterWith({{"account_level_02", -1}, {"account_level_03", 3}});
    OpenTrack();

    // One slot per account level row with rewards, in table order (level 1 pays nothing).
    std::vector<std::string> expected;
    // The expected ids come from the loaded table, so added levels need no change here. The slot
    // count of this list also feeds the bar's width further down.
    for (const auto& [level, row] : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        if (row->HasReward())
        {
            expected.push_back(row->TaskId);
        }
    }
    // Equal counts, together with the index check below, show that no slot is missing, doubled or
    // out of order. A wrong count stops the test, as the later sums would mean nothing.
    ASSERT_EQ(List().FetchedDataCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(IndexOfTask("account_level_01"), -1);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(IndexOfTask(expected[i]), static_cast<int>(i));
    }

    // Centred on the first claimable slot, level 3, which the view then holds inside its range: the start.
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(Screens().Text(InTrack("Panel/ExpInfo/CurrentExp")), "450");
    // One claimable slot is enough to enable the button for claiming everything.
    EXPECT_TRUE(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable());

    struct Case
    {
        const char* taskId;
        const char* level;
        const char* amount;
        const char* requiredExp;
        bool claimable;
        bool claimed;
        bool locked;
    };
    // Claimed, claimable and locked exclude one another in these rows. Level 2 needs 100 and is
    // claimed, level 3 needs 300 and waits for its claim, and levels 4 and 5 need 600 and 1000,
    // more than the account's 450.
    const std::vector<Case> cases{
        {"account_level_02", "2", "X200", "100", false, true, false},
        {"account_level_03", "3", "X300", "300", true, false, false},
        {"account_level_04", "4", "X400", "600", false, false, true},
        // One rare box: no amount text.
        {"account_level_05", "5", "", "1000", false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.taskId);
        AccountRewardSlotUI* slot = SlotOf(c.taskId);
        ASSERT_NE(slot, nullptr) << "the slot is in view";
        EXPECT_EQ(TextOf(*slot, "Level"), c.level);
        EXPECT_EQ(TextOf(*slot, "Amount"), c.amount);
        EXPECT_EQ(TextOf(*slot, "TargetExp"), c.requiredExp);
        EXPECT_EQ(ClaimButton(*slot).Interactable(), c.claimable);
        EXPECT_EQ(Part(*slot, "ClaimableOver").ActiveSelf(), c.claimable);
        EXPECT_EQ(Part(*slot, "Claimed").ActiveSelf(), c.claimed);
        EXPECT_EQ(Part(*slot, "Locked").ActiveSelf(), c.locked);
        // The slot's own answer must agree with its widgets, because the tutorial test picks its
        // slot by this method and not by the button.
        EXPECT_EQ(slot->ClaimableSlotState(), c.claimable);
    }

    // The bar's fill and marker follow the track: levels 2 and 3 reached, 150 of level 3's 300 experience.
    const UI::Rewards::LevelProgressBarUI& bar =
        Screens().Get<UI::Rewards::LevelProgressBarUI>(InTrack("Rewards/Rewards_scroll/Content/ExpBar"));
    // The geometry is taken from the bar itself, so the expectation follows the sizes set on the
    // prefab.
    const auto& geometry = bar.Geometry();
    const float width = geometry.GetActualProgressBarWidth(static_cast<int>(expected.size()));
    // Two reached slots make one whole slot width after the leading margin. The way from level 3
    // to level 4 is (450 - 300) / (600 - 300) = 0.5, which adds half a width, and dividing by the
    // full width turns the length into a fill.
    const float fill = (geometry.marginFromAhead + geometry.WidthOfSlot() * (1.0f + 0.5f)) / width;
    EXPECT_NEAR(Screens().Fill(InTrack("Rewards/Rewards_scroll/Content/ExpBar/Fill")), fill, 1e-5f);
    // The marker stands where the fill ends, but in layout units instead of a share of the width.
    // The tolerance is wider because the rounding error grows with the width.
    EXPECT_NEAR(Screens().Place(InTrack("Rewards/Rewards_scroll/Content/ExpBar/Handle")).x, width * fill,
                1e-2f);
    EXPECT_EQ(Screens().Text(InTrack("Rewards/Rewards_scroll/Content/ExpBar/Handle/Exp")), "450");
}

// The screen is opened once and then redrawn per case from an account edited in place, so the
// cases need no further Sync answers.
TEST_F(AccountLevelTrackScreen, TheTrackIsCentredOnTheFirstClaimableSlotElseOnTheLastReachedOne)
{
    EnterWith({});
    OpenTrack();
    struct Case
    {
        const char* label;
        float exp;
        const char* claimable;
        const char* centredOn;
    };
    // At 20000 experience level 20 is the last one reached, yet a claimable level 12 takes
    // precedence; without it the view goes to level 20. The last case shows that the claim state
    // decides and not the experience: level 14 is centred although 450 experience reaches just
    // level 3.
    const std::vector<Case> cases{
        {"a claimable slot before the last reached one", 20000.0f, "account_level_12", "account_level_12"},
        {"nothing claimable", 20000.0f, nullptr, "account_level_20"},
        {"a claimable slot not reached", 450.0f, "account_level_14", "account_level_14"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // This is the account the manager holds, not a copy, so the edits below are what the new
        // reward object is built from.
        Engine::UserData& account =
            *dynamic_cast<Engine::UserDataManager&>(*Engine::IUserDataManager::Instance()).HeldUserData();
        account.SetExp(c.exp);
        // Marks the claimable tasks as claimed before the case sets its own. Otherwise level 12
        // from the first case would still be claimable in the second, which expects the view on
        // level 20.
        for (const std::string& taskId : account.AllClaimableTaskIds())
        {
            account.SetTaskClaimable(taskId, -1);
        }
        if (c.claimable != nullptr)
        {
            account.SetTaskClaimable(c.claimable, 1);
        }
        // The reward object is made after the edits so that the redraw starts from this case's
        // account.
        Track().ShowRewards(std::make_shared<UI::Rewards::AccountLevelReward>(account), true);
        Step(2);
        const float centre = List().GetElementPositionX(IndexOfTask(c.centredOn));
        // At the start of the track the view holds the content at 0, whatever the slot's own
        // centring is. A position below 0 rules that out, so the comparison that follows tests the
        // centring and not the limit.
        ASSERT_LT(centre, 0.0f) << "a centring the view keeps as it is";
        EXPECT_FLOAT_EQ(ContentX(), centre);
        AccountRewardSlotUI* slot = SlotOf(c.centredOn);
        ASSERT_NE(slot, nullptr) << "the slot is in view";
    }
}

TEST_F(AccountLevelTrackScreen, TheTutorialFindsTheFirstClaimableSlotUnderTheScroll)
{
    // Two slots are claimable, so finding any claimable one is not enough: the search has to
    // settle on the earlier level.
    EnterWith({{"account_level_03", 3}, {"account_level_04", 4}});
    OpenTrack();
    Platform::GameObject* scroll = Screens().TryFind(InTrack("Rewards/Rewards_scroll"));
    ASSERT_NE(scroll, nullptr);
    // The slots are collected from the object hierarchy below the scroll and not through the list,
    // so the path and the component type are both part of what this test fixes.
    std::vector<AccountRewardSlotUI*> slots = scroll->GetComponentsInChildren<AccountRewardSlotUI>();
    const AccountRewardSlotUI* first = nullptr;
    for (AccountRewardSlotUI* slot : slots)
    {
        // The lowest required experience wins, as the order of the child objects need not follow
        // the track: level 3 with 300 beats level 4 with 600. SlotData is read only once the slot
        // has reported itself claimable.
        if (slot->ClaimableSlotState() &&
            (first == nullptr || slot->SlotData()->TargetRequiredExp < first->SlotData()->TargetRequiredExp))
        {
            first = slot;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SlotData()->TaskId, "account_level_03");
}

// Both outcomes run through the same steps on one fixture, so whatever the first leaves behind
// must be reset or measured against before the second.
TEST_F(AccountLevelTrackScreen, ASlotsClaimHoldsItsButtonAndTheBackKeyUntilTheRequestEnds)
{
    struct Case
    {
        const char* label;
        bool succeeds;
    };
    for (const Case c : {Case{"answered", true}, Case{"refused", false}})
    {
        SCOPED_TRACE(c.label);
        const std::map<std::string, int> before{{"account_level_03", 3}};
        // Entering again syncs an account on which level 3 is claimable, which undoes the claim
        // made in the first case.
        EnterWith(before);
        OpenTrack();
        // The server's record goes on across the cases, so the check below compares with this
        // count and not with a fixed number.
        const std::size_t calls = server.Calls(kAccountClaimCall).size();
        if (c.succeeds)
        {
            // The delay keeps the request running while the held button and the back key are
            // checked. The answer's state carries -1 for level 3, which is what turns the slot to
            // claimed afterwards.
            server.Enqueue(kAccountClaimCall,
                           CallScript()
                               .Delay(std::chrono::milliseconds(1500))
                               .Answer(ClaimAnswer({{"account_level_03", -1}}, {"account_level_03"})));
        }
        else
        {
            // A refusal the call layer does not retry, so the one tap makes one request.
            server.Enqueue(kAccountClaimCall,
                           CallScript()
                               .Delay(std::chrono::milliseconds(1500))
                               .Fail(grpc::StatusCode::FAILED_PRECONDITION, "not claimable"));
        }
        AccountRewardSlotUI* slot = SlotOf("account_level_03");
        ASSERT_NE(slot, nullptr);
        Tap(Part(*slot, "GetReward"));
        // Checked right after the tap, while the scripted delay is still running. Waiting first
        // could let the answer arrive and the button change again.
        EXPECT_FALSE(ClaimButton(*slot).Interactable()) << "the button waits for the request";
        EXPECT_TRUE(EscapeLocked());

        ASSERT_TRUE(StepUntilTrue([&] { return !EscapeLocked(); }));
        Step(2);
        // Two requests from one tap, or a retry after the refusal, would show up as a higher
        // count.
        ASSERT_EQ(server.Calls(kAccountClaimCall).size(), calls + 1);
        EXPECT_EQ(AskedClaims().back(), "account_level_03");
        // The row is looked up again because the redraw after the request may have bound the level
        // to another one.
        slot = SlotOf("account_level_03");
        ASSERT_NE(slot, nullptr);
        // The slot shows what the account says now: claimed, or claimable again after a refused claim.
        EXPECT_EQ(Part(*slot, "Claimed").ActiveSelf(), c.succeeds);
        EXPECT_EQ(ClaimButton(*slot).Interactable(), !c.succeeds);
        // Level 3 is the sole claimable level here, so the button for claiming everything must
        // follow the same outcome: off once it is claimed, on again after the refusal.
        EXPECT_EQ(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable(), !c.succeeds);
        // Whatever the outcome, a notice or the reward popup may stand over the track: close the track for
        // the next case.
        Track().OnClickClose();
        Step(2);
    }
}

TEST_F(AccountLevelTrackScreen, ClaimAllSendsEveryClaimableLevelInOneRequestAndRedrawsTheSlots)
{
    // Level 4 is left out between claimable levels, so the request has to pick by claim state and
    // cannot just send a run of levels. With 1200 experience level 5, which needs 1000, is reached
    // too.
    const std::map<std::string, int> claimable{
        {"account_level_02", 2}, {"account_level_03", 3}, {"account_level_05", 5}};
    EnterWith(claimable, 1200);
    OpenTrack();
    // The answer keeps the experience at 1200 and changes just the three claim states, so the
    // redraw differs by the claims alone.
    server.Enqueue(kAccountClaimCall,
                   CallScript()
                       .Delay(std::chrono::milliseconds(1000))
                       .Answer(ClaimAnswer(
                           {{"account_level_02", -1}, {"account_level_03", -1}, {"account_level_05", -1}},
                           {"account_level_02", "account_level_03", "account_level_05"}, 1200)));
    Tap(Screens().Find(InTrack("Panel/GetAllButton")));
    // The back key and the button must already be held here, inside the scripted second before the
    // answer.
    EXPECT_TRUE(EscapeLocked());
    EXPECT_FALSE(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable());
    ASSERT_TRUE(StepUntilTrue([&] { return !EscapeLocked(); }));
    Step(2);

    EXPECT_EQ(server.Calls(kAccountClaimCall).size(), 1u);
    // The ids are compared as an ordered list. Together with the single call counted above, this
    // shows that the three levels went out in one request.
    EXPECT_EQ(AskedClaims(),
              (std::vector<std::string>{"account_level_02", "account_level_03", "account_level_05"}))
        << "one request, in track order";
    for (const char* taskId : {"account_level_02", "account_level_03", "account_level_05"})
    {
        AccountRewardSlotUI* slot = SlotOf(taskId);
        ASSERT_NE(slot, nullptr) << taskId;
        EXPECT_TRUE(Part(*slot, "Claimed").ActiveSelf()) << taskId;
        EXPECT_FALSE(ClaimButton(*slot).Interactable()) << taskId;
    }
    EXPECT_FALSE(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable())
        << "nothing is left to claim";
}

TEST_F(AccountLevelTrackScreen, StadiumButtonsFollowTheMiddleSlotAndTheShortcutBringsTheViewBack)
{
    // Nothing claimable: the list opens on the last reached level, level 3, at the start of the view.
    EnterWith({});
    OpenTrack();
    // Centring level 3 would need a position before the start, so the view rests at 0.
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(List().CurrentStadiumId(), "stadium_01");
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/PrevStadium"))) << "the first stadium has none before it";
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/NextStadium")));
    // The last reached slot is inside the view, so neither shortcut has anywhere to lead.
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/ShortcutLeft")));
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/ShortcutRight")));

    // The next stadium: the view scrolls to the first slot of stadium 2 (level 11).
    Screens().Click(InTrack("Panel/NextStadium"));
    // Level 1 has no slot and stadium 1 fills indexes 0 to 8, so level 11 sits at index 9. Looking
    // it up by task id keeps that offset out of the test.
    const float target = List().GetElementPositionX(IndexOfTask("account_level_11"));
    // The scroll takes several frames and may come to rest slightly off the exact value, hence the
    // wait with a margin of half a unit. The buttons are read a few frames later, once they have
    // followed the new position.
    ASSERT_TRUE(StepUntilTrue([&] { return std::abs(ContentX() - target) < 0.5f; }));
    Step(3);
    EXPECT_EQ(List().CurrentStadiumId(), "stadium_02");
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/PrevStadium")));
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/NextStadium")));
    // The last reached slot now lies left of the view.
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/ShortcutLeft")));
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/ShortcutRight")));

    // Back to the last reached slot, level 3, whose centring lies before the start: the start.
    Screens().Click(InTrack("Panel/ShortcutLeft"));
    // The position of level 3 itself cannot serve as the target, because the view stops at 0 and
    // would not come within the margin of it.
    const float back = 0.0f;
    ASSERT_TRUE(StepUntilTrue([&] { return std::abs(ContentX() - back) < 0.5f; }));
    Step(3);
    EXPECT_EQ(List().CurrentStadiumId(), "stadium_01");
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/ShortcutLeft")));
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/PrevStadium")));

    // Jumping on past the last stadium stays there, where only the previous button shows.
    for (int i = 0; i < 6; ++i)
    {
        // The handler is called directly because the button is hidden at the last stadium, while
        // the jumps past it are what is tested. The second after each jump lets the scroll settle
        // before the next one starts from there.
        List().OnClickNextStadium();
        StepSeconds(1.0f);
    }
    // Six jumps from the first stadium reach the end for up to seven stadiums; a longer table
    // needs more rounds in the loop above.
    EXPECT_EQ(List().CurrentStadiumId(), List().StadiumKeyList().back());
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/PrevStadium")));
    EXPECT_FALSE(Screens().Shown(InTrack("Panel/NextStadium")));
}

TEST_F(AccountLevelTrackScreen, TheStadiumPanelShowsTheStadiumInTheMiddleOfTheTrack)
{
    EnterWith({});
    OpenTrack();
    const std::string stadium = "Panel/Stadium/";
    // A hidden slot reads as 0, so the table below can list an unused place as 0 and still compare
    // four places per stadium.
    auto slotContent = [&](int i)
    {
        const std::string path = InTrack(stadium + "PowerUps/Slot" + std::to_string(i));
        return Screens().Shown(path) ? Screens().Get<UI::Rewards::StadiumPowerUpSlotUI>(path).ContentId() : 0;
    };
    struct Case
    {
        const char* stadiumId;
        const char* header;
        std::vector<int> powerUps;
    };
    // The first stadium unlocks more power-ups than the row holds: the first four in item table order.
    const std::vector<Case> cases{
        {"stadium_01", "Stadium 01", {20001, 20002, 20003, 20004}},
        {"stadium_02", "Stadium 02", {20010, 20023, 0, 0}},
        {"stadium_03", "Stadium 03", {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stadiumId);
        // The loop moves forward from wherever the previous case stopped, so the cases must stay
        // in stadium order. A stadium that lies behind the current one would not be reached.
        while (List().CurrentStadiumId() != c.stadiumId)
        {
            List().OnClickNextStadium();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(Screens().Text(InTrack(stadium + "Header")), c.header);
        EXPECT_EQ(Screens().Text(InTrack(stadium + "Name")),
                  (*Engine::Data::DataManager::Instance().StadiumData().Find(c.stadiumId))->Name());
        // Find gives a pointer to the table's own pointer to the row, hence the two dereferences.
        // Reading name and banner from the row ties the panel to the table and not to fixed texts.
        EXPECT_EQ(Screens().SpriteName(InTrack(stadium + "Banner")),
                  (*Engine::Data::DataManager::Instance().StadiumData().Find(c.stadiumId))->BannerPath);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(slotContent(i), c.powerUps[static_cast<std::size_t>(i)]) << "slot " << i;
        }
    }
}

TEST_F(AccountLevelTrackScreen, TheStadiumBarFillsBySectorsFromTheStadiumsFirstLevel)
{
    // 450 experience: levels 2 and 3 of the first stadium's nine slots reached, half of level 3's section.
    EnterWith({});
    OpenTrack();
    const std::string bar = InTrack("Panel/Stadium/Bar");
    const UI::Rewards::StadiumLevelBarUI& stadiumBar = Screens().Get<UI::Rewards::StadiumLevelBarUI>(bar);
    // Nine slots make ten sectors, one more than the slots. Two reached slots and half of the next
    // section give 2.5 of 10, a quarter of the bar.
    const float actual = UI::Rewards::StadiumLevelBarUI::CalculateProgress(9, 2, 0.5f);
    EXPECT_FLOAT_EQ(actual, 2.5f / 10.0f);
    // The share counted in equal sectors is not what is drawn: this second step fits it to the
    // real distances on the bar, and the Fill image must match that result.
    const float fill = stadiumBar.CalculateVisualProgress(9, 2, 0.5f, actual);
    EXPECT_NEAR(Screens().Fill(bar + "/Fill"), fill, 1e-5f);
    EXPECT_TRUE(Screens().Shown(bar + "/Marker/Common"));
    EXPECT_FALSE(Screens().Shown(bar + "/Marker/OnLeft"));
    EXPECT_EQ(Screens().Text(bar + "/Marker/Common/Exp"), "450");

    // The bar's sizes from the prefab: 80 a sector, the first slot's centre 60 + 20 from the start.
    struct Case
    {
        int slots;
        int reached;
        float progress;
        float fill;
    };
    // Four slots make five sectors of 80, a bar of 400. The first slot's centre stands 80 from the
    // start, so the gap before it is 80 / 400 = 0.2 of the bar.
    const float g4 = 80.0f / 400.0f;
    // With no slot reached, half progress fills half of the first gap, 0.5 * 0.2 = 0.1. With the
    // four slots reached the bar is full. In the last case the gap equals one sector, so the
    // formula reduces to 0 + 1 * 2.5 / 5 = 0.5.
    const std::vector<Case> cases{
        {4, 0, 0.5f, 0.5f * g4},
        {4, 4, 0.0f, 1.0f},
        {4, 2, 0.5f, (g4 - 0.2f) + (1.0f - 2.0f * (g4 - 0.2f)) * (2.5f / 5.0f)},
    };
    for (const Case& c : cases)
    {
        const float sectors =
            UI::Rewards::StadiumLevelBarUI::CalculateProgress(c.slots, c.reached, c.progress);
        EXPECT_FLOAT_EQ(stadiumBar.CalculateVisualProgress(c.slots, c.reached, c.progress, sectors), c.fill)
            << c.slots << " slots, " << c.reached << " reached";
    }

    // A stadium the account has not reached yet: an empty bar with the start-of-bar marker.
    List().OnClickNextStadium();
    // The stadium changes when the scroll has brought its slots to the middle, so the bar is read
    // after that and not straight after the call.
    ASSERT_TRUE(StepUntilTrue([&] { return List().CurrentStadiumId() == "stadium_02"; }));
    Step(2);
    EXPECT_FLOAT_EQ(Screens().Fill(bar + "/Fill"), 0.0f);
    EXPECT_TRUE(Screens().Shown(bar + "/Marker/OnLeft"));
    EXPECT_FALSE(Screens().Shown(bar + "/Marker/Common"));
}

} // namespace
} // namespace Vantrel::Testing
