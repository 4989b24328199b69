#pragma once

namespace Vantrel::UI::Rewards
{

// The tabs of the tasks window.
enum class TasksTab
{
    Attendance = 0,
    Mission = 1,
    Challenge = 2,
};

} // namespace Vantrel::UI::Rewards
