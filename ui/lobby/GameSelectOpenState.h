#pragma once

namespace Vantrel::UI::Lobby
{

// Why the level choice screen is opened: to host a new room or to change the map of the hosted one.
enum class GameSelectOpenState
{
    None = 0,
    MakeLobby = 1,
    ChangeMap = 2,
};

} // namespace Vantrel::UI::Lobby
