// The tabs of the tasks window that the configured closed contents take away.

#include "ui/rewards/TasksClosedContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::TaskPageType;
using UI::Lobby::TasksClosedContents;

TEST(TasksClosedContentsTable, EntriesCloseTheirTabsByExactNameOrNumber)
{
    struct Case
    {
        std::string value;
        std::vector<TaskPageType> closed;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"Attendance,Shop", {TaskPageType::Attendance}},
        {"Mission", {TaskPageType::Mission}},
        {"3", {TaskPageType::Mission}},
        {" Mission\t", {TaskPageType::Mission}},
        {"+4", {TaskPageType::Ads}},
        {"mission", {}},
        {"Advertisement, 2", {TaskPageType::Ads, TaskPageType::Attendance}},
        // Empty entries and numbers of no tab are passed over; the rest still closes.
        {",,Attendance,", {TaskPageType::Attendance}},
        {"0,1,5,9,10,-3,3x,Ads", {}},
        {"Shop,MyRoom,Social,Challenge,MapEditor,BattlePass,HostGame", {}},
        {"99999999999999999999999,Mission", {TaskPageType::Mission}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TasksClosedContents::Parse(c.value), c.closed) << '"' << c.value << '"';
    }
}

} // namespace
} // namespace Vantrel::Testing
