#pragma once

#include "ui/lobby/GroupRunnerData.h"

#include <string>
#include <string_view>

namespace Vantrel::UI::Lobby
{

// The rich-text lines of the party screens' rows. Names, codes and tags are the players' own choice: they are
// escaped (Platform::RichText::Escape), so they show as typed and add no markup to the line.
class GroupRunnerRowText
{
public:
    // Which row a status is drawn for: the party screen shows another party in the disable colour.
    enum class RowKind
    {
        Friend,
        Party,
    };

    GroupRunnerRowText() = delete;

    // "<color=NAME>name</color> <color=CODE>#code</color>".
    static std::string NameLine(const GroupRunnerData& data, std::string_view nameColor,
                                std::string_view codeColor);
    // The presence word in its colour: OFFLINE (disable), ONLINE, THIS PARTY (the player's own party), IN
    // PARTY (another party; disable on the party row), IN GAME, and for any other presence its protocol name
    // without "PING_" (BUSY, SHOP, MYROOM), all in the enable colour.
    static std::string StatusLine(const GroupRunnerData& data, bool isSameGroup, RowKind kind,
                                  std::string_view enableColor, std::string_view disableColor);
    // An invite row: IN PARTY in the enable colour while its presence is online, IN LOBBY in the disable
    // colour otherwise.
    static std::string InviteStatusLine(const GroupRunnerData& data, std::string_view enableColor,
                                        std::string_view disableColor);
    // "<color=COLOUR>text</color>", the text as given.
    static std::string Colored(std::string_view color, std::string_view text);
};

} // namespace Vantrel::UI::Lobby
