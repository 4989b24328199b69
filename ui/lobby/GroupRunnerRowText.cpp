/*
 * Builds the rich-text lines that the rows show, as one coloured piece of text or two joined by a
 * space. The line methods pick the words and colours and leave the markup to Colored; no state is
 * kept.
 */
#include "ui/lobby/GroupRunnerRowText.h"

#include "platform/ui/RichText.h"

namespace Vantrel::UI::Lobby
{

// Neither argument is escaped here, so a caller must escape player text first, as NameLine does;
// the fixed status words need none.
std::string GroupRunnerRowText::Colored(std::string_view color, std::string_view text)
{
    std::string line = "<color=";
    line.append(color);
    line += '>';
    line.append(text);
    line += "</color>";
    return line;
}

std::string GroupRunnerRowText::NameLine(const GroupRunnerData& data, std::string_view nameColor,
                                         std::string_view codeColor)
{
    return Colored(nameColor, Platform::RichText::Escape(data.RunnerName)) + " " +
           Colored(codeColor, Platform::RichText::Escape(data.RunnerCode));
}

std::string GroupRunnerRowText::StatusLine(const GroupRunnerData& data, bool isSameGroup, RowKind kind,
                                           std::string_view enableColor, std::string_view disableColor)
{
    switch (data.RunnerStatus)
    {
    case frontend::PING_OFFLINE:
        return Colored(disableColor, "OFFLINE");
    case frontend::PING_ONLINE:
        return Colored(enableColor, "ONLINE");
    case frontend::PING_IN_GROUP:
        // The player's own party is tested before the row kind, so it gets the enable colour on a
        // party row too.
        if (isSameGroup)
        {
            return Colored(enableColor, "THIS PARTY");
        }
        return Colored(kind == RowKind::Party ? disableColor : enableColor, "IN PARTY");
    case frontend::PING_IN_GAME:
        return Colored(enableColor, "IN GAME");
    default:
        break;
    }
    // A value the protocol does not define has an empty name and shows as its number instead.
    std::string name = frontend::ClientNotificationType_Name(data.RunnerStatus);
    if (name.empty())
    {
        name = std::to_string(static_cast<int>(data.RunnerStatus));
    }
    constexpr std::string_view prefix = "PING_";
    // PING_BUSY loses its first five characters and becomes BUSY; a number has no prefix and stays
    // whole.
    if (name.starts_with(prefix))
    {
        name.erase(0, prefix.size());
    }
    return Colored(enableColor, name);
}

std::string GroupRunnerRowText::InviteStatusLine(const GroupRunnerData& data, std::string_view enableColor,
                                                 std::string_view disableColor)
{
    if (data.RunnerStatus == frontend::PING_ONLINE)
    {
        return Colored(enableColor, "IN PARTY");
    }
    return Colored(disableColor, "IN LOBBY");
}

} // namespace Vantrel::UI::Lobby
