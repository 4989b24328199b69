// The attendance page's day slots: one per day of the table in day order under the list's content, where the
// tutorial looks for today's, each drawn from the account's claim state, and the claim of a day over gRPC to
// the scripted server, after which the button comes back and the calendar is drawn from the account.

#include "tests/ui/rewards/tasks/TasksPageFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/AttendanceRewardSlotUI.h"
#include "ui/rewards/WelcomeAttendanceUI.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::AttendanceRewardSlotUI;
using UI::Lobby::TaskPageType;
using UI::Lobby::WelcomeAttendanceUI;

// Fixture that reads the attendance calendar slot by slot and claims its days against the scripted
// server. A case enters the lobby, loads its own table of days, sets their claim states and only
// then calls OpenCalendar, which waits until the list has its data. Slots are found by task id
// through SlotOf and read through their named parts. ClaimAnswer builds the reply that moves the
// account on, from which the calendar is drawn again.
class AttendanceDaySlots : public TasksPageFixture
{
protected:
    WelcomeAttendanceUI& Page()
    {
        // Needs the tasks window to be open: the cast result is used without a check.
        return *dynamic_cast<WelcomeAttendanceUI*>(Window().Page(TaskPageType::Attendance));
    }
    // The shown slot of the task's day, or null.
    AttendanceRewardSlotUI* SlotOf(const std::string& taskId)
    {
        for (Core::UI::ISlotUI* row : Page().DayList()->SlotComponents())
        {
            auto* slot = dynamic_cast<AttendanceRewardSlotUI*>(row);
            // Components that are inactive or hold no data are skipped, so null means the day is
            // not on show.
            if (slot != nullptr && slot->gameObject().ActiveSelf() && slot->SlotData() != nullptr &&
                slot->SlotData()->TaskId == taskId)
            {
                return slot;
            }
        }
        return nullptr;
    }
    static std::string TextOf(AttendanceRewardSlotUI& slot, const char* path)
    {
        return Part(slot, path).GetComponent<Platform::Text>()->GetText();
    }
    static bool Claimable(AttendanceRewardSlotUI& slot)
    {
        // Reads the button itself, not the claimable overlays, because the button is also disabled
        // while a claim is under way.
        return Part(slot, "GetReward").GetComponent<Platform::Button>()->Interactable();
    }
    // The calendar open on a day that ends tomorrow (a day already over would resync the account).
    void OpenCalendar()
    {
        Account().WelcomeAttendanceExpiration = std::chrono::time_point_cast<Engine::DateTimeTicks>(
            std::chrono::system_clock::now() + std::chrono::hours(24));
        OpenWindow(TaskPageType::Attendance);
        // The list gets its data some frames after the window opens; looking for slots earlier
        // would find none. Two more frames then let the rows be drawn. A failed assertion here
        // leaves only this helper, so the cases still check SlotOf for null.
        ASSERT_TRUE(StepUntilTrue([&] { return Page().DayList()->FetchedDataCount() > 0; }));
        Step(2);
    }
    // A claim answer whose account holds the tasks at the given levels.
    static frontend::ClaimRewardsResponse ClaimAnswer(const std::vector<std::pair<std::string, int>>& tasks,
                                                      const std::vector<std::string>& claimed)
    {
        frontend::ClaimRewardsResponse answer;
        for (const std::string& taskId : claimed)
        {
            // The claimed ids are one half of the answer, the claim levels in the user state the
            // other; the two are filled separately, so a case must pass matching lists.
            answer.add_taskclaims()->set_taskid(taskId);
        }
        *answer.mutable_userstate() = UserStateSamples::Accepted();
        // The levels are laid over the accepted sample: an id it already holds is overwritten, a
        // new one is added, the rest stay.
        for (const auto& [taskId, level] : tasks)
        {
            (*answer.mutable_userstate()->mutable_claimabletasks())[taskId] = level;
        }
        return answer;
    }
};

TEST_F(AttendanceDaySlots, EachDayShowsItsNumberRewardAndState)
{
    struct Case
    {
        AttendanceDay day;
        int level; // the account's claim state: above 0 claimable, -1 claimed, 0 neither
        const char* dayText;
        const char* amount;
        const char* name;
        // One of the three is true in each case, following the level: 1 gives claimable, -1
        // claimed and 0 locked.
        bool claimable, claimed, locked;
    };
    // The day's number counts from zero, so 0 reads "01" and 11 reads "12". The reward drawn is
    // not simply the first in the list: slot_day_c shows its first, slot_day_d its second, and
    // slot_day_e the only one that is known. Amounts have at least two digits, as in "x05", and
    // the box ticket shows none.
    const std::vector<Case> cases{
        {{"slot_day_a", 0, {"rw_gold_500"}}, 1, "01", "x500", "Gold", true, false, false},
        {{"slot_day_b", 11, {"rw_box_ticket_1"}}, -1, "12", "", "Box Ticket", false, true, false},
        {{"slot_day_c", 2, {"rw_gold_500", "rw_attendance_point_1"}},
         0,
         "03",
         "x500",
         "Gold",
         false,
         false,
         true},
        {{"slot_day_d", 3, {"rw_gold_50", "rw_gem_5"}}, 0, "04", "x05", "Gems", false, false, true},
        {{"slot_day_e", 4, {"not_a_reward", "rw_gem_150"}}, 0, "05", "x150", "Gems", false, false, true},
    };
    EnterLobby();
    std::vector<AttendanceDay> days;
    for (const Case& c : cases)
    {
        days.push_back(c.day);
        Account().SetTaskClaimable(c.day.TaskId, c.level);
    }
    // Loaded after the lobby, whose own load reads the shipped tables, and before the calendar
    // opens, so that the list is built from these days.
    LoadAttendanceTable(days);
    OpenCalendar();

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.day.TaskId);
        AttendanceRewardSlotUI* slot = SlotOf(c.day.TaskId);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(TextOf(*slot, "Day"), c.dayText);
        EXPECT_EQ(TextOf(*slot, "Amount"), c.amount);
        EXPECT_EQ(TextOf(*slot, "Name"), c.name);
        EXPECT_EQ(Claimable(*slot), c.claimable);
        EXPECT_EQ(Part(*slot, "ClaimableOver").ActiveSelf(), c.claimable);
        EXPECT_EQ(Part(*slot, "ClaimableUnder").ActiveSelf(), c.claimable);
        EXPECT_EQ(Part(*slot, "Claimed").ActiveSelf(), c.claimed);
        EXPECT_EQ(Part(*slot, "Locked").ActiveSelf(), c.locked);
    }

    // The tutorial's path: the content's children are the days, in day order.
    Platform::GameObject* panel = Screens().TryFind(AttendancePage("scroll/panel"));
    ASSERT_NE(panel, nullptr);
    // Child i must be the i-th day given to the table, whatever its printed number: slot_day_b is
    // child 1 although it reads "12". Sleeping or reordered children would send the tutorial to
    // the wrong day.
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        auto* slot = panel->Transform().GetChild(i).gameObject().GetComponent<AttendanceRewardSlotUI>();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->SlotData(), nullptr);
        EXPECT_EQ(slot->SlotData()->TaskId, cases[i].day.TaskId) << "child " << i;
    }
}

TEST_F(AttendanceDaySlots, AClaimGivesTheButtonBackAndRedrawsTheCalendarFromTheAccount)
{
    struct Case
    {
        const char* label;
        bool answered;
    };
    for (const Case c : {Case{"answered", true}, Case{"refused", false}})
    {
        SCOPED_TRACE(c.label);
        EnterLobby();
        LoadAttendanceDays({"claim_day_1", "claim_day_2"});
        // Day 1 is already claimed and day 2 is open, so the request can be checked to name day 2
        // alone.
        Account().SetTaskClaimable("claim_day_1", -1);
        Account().SetTaskClaimable("claim_day_2", 1);
        OpenCalendar();
        // The server keeps its log across the rounds, so the new call is recognised by the count
        // growing by one.
        const std::size_t before = server.Calls(kClaimCall).size();
        if (c.answered)
        {
            // The 300 ms delay keeps the claim in flight long enough for the check right after the
            // tap to see the disabled button.
            server.Enqueue(kClaimCall, CallScript()
                                           .Delay(std::chrono::milliseconds(300))
                                           .Answer(ClaimAnswer({{"claim_day_1", -1}, {"claim_day_2", -1}},
                                                               {"claim_day_2"})));
        }
        else
        {
            // A refusal brings no user state, so the account still holds day 2 at level 1 and the
            // slot must become claimable again.
            server.Enqueue(kClaimCall, CallScript()
                                           .Delay(std::chrono::milliseconds(300))
                                           .Fail(grpc::StatusCode::FAILED_PRECONDITION, "not claimable"));
        }
        AttendanceRewardSlotUI* slot = SlotOf("claim_day_2");
        ASSERT_NE(slot, nullptr);
        Tap(Part(*slot, "GetReward"));
        EXPECT_FALSE(Claimable(*slot)) << "the button waits for the claim";

        ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kClaimCall).size() == before + 1; }));
        // The slot is looked up in each poll because the redraw may show the day in another
        // component. Answered, it must be marked claimed with its button off; refused, unmarked
        // with its button on.
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                AttendanceRewardSlotUI* now = SlotOf("claim_day_2");
                return now != nullptr && Part(*now, "Claimed").ActiveSelf() == c.answered &&
                       Claimable(*now) == !c.answered;
            }))
            << "the calendar shows the day as the account now holds it";
        EXPECT_EQ(AskedClaims().back(), std::vector<std::string>{"claim_day_2"}) << "only the claimable day";
        // After the answer both days are claimed and the dot goes out; after the refusal day 2 can
        // still be claimed and it stays lit.
        EXPECT_EQ(Screens().Shown(AttendancePage("Alarm")), !c.answered);
        // A reward popup or a notice may stand over the window: close both for the next case.
        Window().OnClickClose();
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Lobby::TasksUI>(); }));
        Step(2);
    }
}

} // namespace
} // namespace Vantrel::Testing
