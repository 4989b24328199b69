#pragma once

namespace Vantrel::UI::Lobby
{

// What the game select list's search text is matched against.
enum class GameSelectSearchType
{
    MapName = 0,
    CreatorTag = 1,
};

} // namespace Vantrel::UI::Lobby
