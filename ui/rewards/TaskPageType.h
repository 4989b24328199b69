#pragma once

namespace Vantrel::UI::Lobby
{

// The pages of the tasks window.
enum class TaskPageType
{
    Attendance = 0,
    Mission = 1,
    Ads = 2,
};

} // namespace Vantrel::UI::Lobby
