/*
 * Builds GroupRunnerData rows from a tag and a presence value, then compares the strings that
 * GroupRunnerRowText makes from them. Status and invite lines are matched as whole markup strings,
 * colour tag included. Name lines are instead run through RichText::Parse, because what matters
 * there is the text a player would see once the markup is read. The tests share only the two
 * colour constants.
 */
#include "platform/ui/RichText.h"
#include "ui/lobby/GroupRunnerData.h"
#include "ui/lobby/GroupRunnerRowText.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::UI::Lobby
{
namespace
{

using RowKind = GroupRunnerRowText::RowKind;
constexpr const char* kRowOn = "#00FF00";
constexpr const char* kRowOff = "#808080";

TEST(GroupRunnerRowTextTest, StatusLabelsByPresenceAndRow)
{
    struct Case
    {
        // Covers known presence values and, through a cast, the number 42, which has no label here
        // and is expected as its own digits.
        frontend::ClientNotificationType status;
        bool sameGroup;
        // Changes the result only for PING_IN_GROUP outside the own party: a Friend row shows IN
        // PARTY in the on colour, a Party row the same words in the off colour.
        RowKind kind;
        const char* expected;
    };
    const Case cases[] = {
        {frontend::PING_OFFLINE, false, RowKind::Friend, "<color=#808080>OFFLINE</color>"},
        {frontend::PING_OFFLINE, false, RowKind::Party, "<color=#808080>OFFLINE</color>"},
        {frontend::PING_ONLINE, false, RowKind::Friend, "<color=#00FF00>ONLINE</color>"},
        {frontend::PING_IN_GROUP, true, RowKind::Friend, "<color=#00FF00>THIS PARTY</color>"},
        {frontend::PING_IN_GROUP, true, RowKind::Party, "<color=#00FF00>THIS PARTY</color>"},
        {frontend::PING_IN_GROUP, false, RowKind::Friend, "<color=#00FF00>IN PARTY</color>"},
        {frontend::PING_IN_GROUP, false, RowKind::Party, "<color=#808080>IN PARTY</color>"},
        {frontend::PING_IN_GAME, false, RowKind::Party, "<color=#00FF00>IN GAME</color>"},
        {frontend::PING_BUSY, false, RowKind::Friend, "<color=#00FF00>BUSY</color>"},
        {frontend::PING_SHOP, false, RowKind::Party, "<color=#00FF00>SHOP</color>"},
        {frontend::PING_MYROOM, false, RowKind::Friend, "<color=#00FF00>MYROOM</color>"},
        {static_cast<frontend::ClientNotificationType>(42), false, RowKind::Friend,
         "<color=#00FF00>42</color>"},
    };
    for (const Case& c : cases)
    {
        GroupRunnerData data(GroupRunnerType::Normal, 0, "Ann#1");
        data.RunnerStatus = c.status;
        EXPECT_EQ(GroupRunnerRowText::StatusLine(data, c.sameGroup, c.kind, kRowOn, kRowOff), c.expected)
            << c.status << (c.sameGroup ? " same party" : "")
            << (c.kind == RowKind::Party ? " party row" : "");
    }
}

TEST(GroupRunnerRowTextTest, InviteRowsSayInPartyWhileOnlineAndInLobbyOtherwise)
{
    GroupRunnerData data(GroupRunnerType::Invite, 0, "Ann#1");
    data.RunnerStatus = frontend::PING_ONLINE;
    EXPECT_EQ(GroupRunnerRowText::InviteStatusLine(data, kRowOn, kRowOff), "<color=#00FF00>IN PARTY</color>");
    // An invite row reuses the offline value with other words: it reads IN LOBBY here, where
    // StatusLine gives OFFLINE.
    data.RunnerStatus = frontend::PING_OFFLINE;
    EXPECT_EQ(GroupRunnerRowText::InviteStatusLine(data, kRowOn, kRowOff), "<color=#808080>IN LOBBY</color>");
}

TEST(GroupRunnerRowTextTest, NameLinesSplitTheTagAndShowPlayersMarkupAsTyped)
{
    struct Case
    {
        const char* tag;
        const char* name;
        // Keeps its leading '#', and ends before a second one: "Ann#12#34" gives "#12" and the
        // "#34" is dropped. Without any '#' it is empty.
        const char* code;
    };
    const Case cases[] = {
        {"Ann#1234", "Ann", "#1234"},
        {"Ann#12#34", "Ann", "#12"},
        {"NoCode", "NoCode", ""},
        {"#77", "", "#77"},
        {"<color=red>Evil</color>#<b>1</b>", "<color=red>Evil</color>", "#<b>1</b>"},
        {"</color><size=99>#x", "</color><size=99>", "#x"},
    };
    for (const Case& c : cases)
    {
        const GroupRunnerData data(GroupRunnerType::Normal, 0, c.tag);
        EXPECT_EQ(data.RunnerName, c.name) << c.tag;
        EXPECT_EQ(data.RunnerCode, c.code) << c.tag;
        const std::string line = GroupRunnerRowText::NameLine(data, "#FFFFFF", "#FFCC00");
        const auto runs = Platform::RichText::Parse(line);
        // Joins the text of the parsed runs, so a tag taken as markup would go missing from it.
        // The separating space stays even when one side is empty: "#77" must give " #77" and
        // "NoCode" must give "NoCode ".
        std::string shown;
        int coloured = 0;
        for (const auto& run : runs)
        {
            shown += run.text;
            coloured += run.hasColor ? 1 : 0;
            EXPECT_FALSE(run.bold) << c.tag;
        }
        EXPECT_EQ(shown, std::string(c.name) + " " + c.code) << c.tag;
        for (const auto& run : runs)
        {
            if (run.text == " ")
            {
                EXPECT_FALSE(run.hasColor) << c.tag << ": the name closed no colour but its own";
            }
        }
        // One coloured run is enough, since "#77" has no name to colour and "NoCode" has no code.
        EXPECT_GE(coloured, 1) << c.tag;
    }
}

} // namespace
} // namespace Vantrel::UI::Lobby
