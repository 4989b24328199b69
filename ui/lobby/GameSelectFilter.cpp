/*
 * Answers yes-or-no questions about one level record and turns dropdown indexes into filter
 * values, keeping no state of its own. IsHostable decides which levels enter the list at all,
 * while IsShown decides which of the listed rows are visible. Text searches fold both sides before
 * comparing them.
 */
#include "ui/lobby/GameSelectFilter.h"

#include "platform/ui/Utf8.h"
#include "ui/lobby/GameSelectInfo.h"

#include <unicode/uchar.h>

#include <array>
#include <string>

namespace Vantrel::UI::Lobby
{
namespace
{

using Engine::Data::ModeType;

// The text with every code point case-folded, as UTF-32 so that containment compares whole characters.
std::u32string Folded(std::string_view text)
{
    std::u32string folded;
    std::size_t position = 0;
    char32_t codePoint = 0;
    // The folding maps one code point to one code point, so "ß" does not match "ss".
    while (Platform::Utf8::Next(text, position, codePoint))
    {
        folded.push_back(
            static_cast<char32_t>(u_foldCase(static_cast<UChar32>(codePoint), U_FOLD_CASE_DEFAULT)));
    }
    return folded;
}

} // namespace

bool GameSelectFilter::IsOfficialLevel(const GameSelectInfo& info)
{
    // Tests a single bit, so a level that carries further flags still counts as official.
    return (static_cast<int>(info.FlagData) &
            static_cast<int>(Engine::UserLevelEditor::UserLevelDataFlag::Official)) != 0;
}

bool GameSelectFilter::IsMyMap(const GameSelectInfo& info, std::string_view userId)
{
    // Two empty ids compare equal, so without the first test a level with no creator id would
    // belong to a user with no account id.
    return !userId.empty() && info.MapCreatorId == userId;
}

bool GameSelectFilter::IsHostable(const GameSelectInfo& info, std::string_view userId)
{
    return IsOfficialLevel(info) || IsMyMap(info, userId);
}

bool GameSelectFilter::IsMatchModeType(const GameSelectInfo& info, ModeType filter)
{
    return filter == ModeType::All || filter == info.ModeType;
}

bool GameSelectFilter::ContainsSearchKey(const GameSelectInfo& info, GameSelectSearchType type,
                                         std::string_view text)
{
    if (text.empty())
    {
        return true;
    }
    // Any type other than CreatorTag searches the map name.
    const std::string& field = type == GameSelectSearchType::CreatorTag ? info.MapCreatorTag : info.MapName;
    return ContainsText(field, text);
}

bool GameSelectFilter::ContainsText(std::string_view field, std::string_view text)
{
    return text.empty() || Folded(field).find(Folded(text)) != std::u32string::npos;
}

bool GameSelectFilter::IsShown(const GameSelectInfo& info, ModeType filter, GameSelectSearchType type,
                               std::string_view text)
{
    return IsMatchModeType(info, filter) && ContainsSearchKey(info, type, text);
}

ModeType GameSelectFilter::ModeOfEntry(int index, ModeType current)
{
    // The order has to follow the entries of the mode dropdown, because the index is the sole link
    // between them.
    static constexpr std::array<ModeType, 4> kEntries{ModeType::All, ModeType::Main, ModeType::TimeAttack,
                                                      ModeType::FallingSky};
    // Checked before the cast below, which would turn -1 into a huge array index.
    if (index < 0 || index >= static_cast<int>(kEntries.size()))
    {
        return current;
    }
    return kEntries[static_cast<std::size_t>(index)];
}

GameSelectSearchType GameSelectFilter::SearchTypeOfEntry(int index, GameSelectSearchType current)
{
    // The entry numbers equal the enum's values, so a cast is enough: 1 becomes CreatorTag.
    // Renumbering the enum would break this.
    if (index == 0 || index == 1)
    {
        return static_cast<GameSelectSearchType>(index);
    }
    return current;
}

} // namespace Vantrel::UI::Lobby
