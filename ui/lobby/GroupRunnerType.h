#pragma once

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// Which of the party manager's lists a row belongs to.
enum class GroupRunnerType : std::int32_t
{
    None = 0,
    Normal = 1,  // a friend, or a player found by a search
    Invite = 2,  // a party invite received
    Request = 3, // a friend request received
};

} // namespace Vantrel::UI::Lobby
