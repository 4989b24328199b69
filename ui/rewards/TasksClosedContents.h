#pragma once

#include "ui/rewards/TaskPageType.h"

#include <string_view>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The tabs of the tasks window that the game configuration's closed contents ("outgame_closed_contents") take
// away. The value is a comma-separated list of out-of-game contents, each by its exact name or its number,
// blanks around it ignored: Attendance (2), Mission (3) and Advertisement (4) close the Attendance, Mission
// and Ads tabs; the other contents and entries that name none close nothing.
class TasksClosedContents
{
public:
    static constexpr const char* kConfigKey = "outgame_closed_contents";

    TasksClosedContents() = delete;

    // The closed tabs in the order the value names them (a tab named twice is listed twice).
    static std::vector<TaskPageType> Parse(std::string_view value);
    // The closed tabs of the loaded game configuration (a missing key closes nothing).
    static std::vector<TaskPageType> FromGameConfig();
};

} // namespace Vantrel::UI::Lobby
