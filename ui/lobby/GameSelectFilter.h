#pragma once

#include "data/tables/ModeType.h"
#include "ui/lobby/GameSelectSearchType.h"

#include <string_view>

namespace Vantrel::UI::Lobby
{

struct GameSelectInfo;

// Which levels the game select list offers and shows: a host may take official levels and its own; a row is
// shown when the mode filter and, for a non-empty search text, the text match.
class GameSelectFilter
{
public:
    GameSelectFilter() = delete;

    // The Official flag bit is set.
    static bool IsOfficialLevel(const GameSelectInfo& info);
    // The creator is this account (exact comparison; an empty account id owns nothing).
    static bool IsMyMap(const GameSelectInfo& info, std::string_view userId);
    static bool IsHostable(const GameSelectInfo& info, std::string_view userId);
    // The filter is All or the level's mode.
    static bool IsMatchModeType(const GameSelectInfo& info, Engine::Data::ModeType filter);
    // The searched field contains the text, letter case aside (Unicode case folding); an empty text matches.
    static bool ContainsSearchKey(const GameSelectInfo& info, GameSelectSearchType type,
                                  std::string_view text);
    // The field contains the text, letter case aside (Unicode case folding per code point); an empty text is
    // contained in every field.
    static bool ContainsText(std::string_view field, std::string_view text);
    static bool IsShown(const GameSelectInfo& info, Engine::Data::ModeType filter, GameSelectSearchType type,
                        std::string_view text);

    // The mode list's entries 0 to 3: All, Main, TimeAttack, FallingSky; another index keeps `current`.
    static Engine::Data::ModeType ModeOfEntry(int index, Engine::Data::ModeType current);
    // The search type list's entries 0 and 1; another index keeps `current`.
    static GameSelectSearchType SearchTypeOfEntry(int index, GameSelectSearchType current);
};

} // namespace Vantrel::UI::Lobby
