// The leaderboard row of a numbered level, as the lobby scene places it from its screen list: the four best
// times of the level's map entry and the signed-in player's own row in place of the player's record, or of
// the fourth when the player ranks lower, with the clear times as minutes, seconds and hundredths.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "definition/common.pb.h"
#include "match/core/backend/IAuthManager.h"
#include "platform/ui/Text.h"
#include "ui/lobby/CustomLevelSlotAlpha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::CustomLevelSlotAlpha;

constexpr const char* kAlphaRow = "Center/CustomLevelSlotAlpha";
// Ends in a slash, so that a row name can be appended directly, as in "Records/Record0/Name".
constexpr const char* kAlphaRecords = "Center/CustomLevelSlotAlpha/Records/";

// The board of a map entry: "me" stands for the signed-in player.
struct BoardCase
{
    std::string name;
    std::string mapName;
    // In rank order: the user at index 0 has rank 1. Entry() replaces "me" with the signed-in
    // player's id.
    std::vector<std::string> users;
    // Per record row: shown, and its name and time texts.
    std::vector<bool> rowsShown;
    // An empty name in a shown row expects the empty time as well; in a hidden row the name is not
    // looked at.
    std::vector<std::string> rowNames;
    bool playerShown;
    // Like the sibling index below, compared only when playerShown is true.
    std::string playerRank;
    // The player's row's place among the rows' siblings (the header is the first), when shown.
    int playerSibling;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BoardCase& board, std::ostream* out)
{
    *out << board.name;
}

// The sign-in manager as the row asks it: a signed-in identity and its device.
class RowSignedIn final : public Engine::IAuthManager
{
public:
    // The records carry only "row-player", the part before the colon, so the cases with "me" pass
    // only if the row leaves the device part out of its comparison.
    std::string Uid() const override { return "row-player:device-1"; }
    bool HasSignedInUser() const override { return true; }
};

class LevelLeaderboardRow : public LobbyScreenFixture
{
protected:
    ~LevelLeaderboardRow() override
    {
        // The fake is a member and dies right after this body, so it must not stay installed. If
        // SetUp stopped before installing it, the instance is a different one and is left alone.
        if (Engine::IAuthManager::Instance() == &signedIn)
        {
            Engine::IAuthManager::SetInstance(previous);
        }
    }

    void SetUp() override
    {
        EnterLobby(false);
        // Taken after the lobby is entered, so that the destructor puts back the manager that was
        // in place at this point.
        previous = Engine::IAuthManager::Instance();
        Engine::IAuthManager::SetInstance(&signedIn);
        own = "row-player";
        Screens().Find(kAlphaRow).SetActive(true);
        row = Screens().Find(kAlphaRow).GetComponent<CustomLevelSlotAlpha>();
        ASSERT_NE(row, nullptr) << "the lobby's screen list places the leaderboard row";
        // The boards rely on this authored id: an entry with map name "1" belongs to the row and
        // "17" does not.
        ASSERT_EQ(row->LevelID(), 1);
    }

    // The entry of the numbered level: the users in order, the n-th with the time 60 + n seconds.
    commons::MapEntry Entry(const std::string& mapName, const std::vector<std::string>& users) const
    {
        commons::MapEntry entry;
        entry.set_mapname(mapName);
        // Index 0 scores 60.25 seconds and index 2 scores 62.25, shown as 01:02.25. A quarter is
        // exact in a float, so the hundredths do not depend on rounding.
        for (std::size_t i = 0; i < users.size(); ++i)
        {
            commons::LeaderboardEntry& record = *entry.add_leaderboard();
            record.set_userid(users[i] == "me" ? own : users[i]);
            record.set_nickname(users[i] == "me" ? "Me" : "Runner " + users[i]);
            record.set_score(60.0f + static_cast<float>(i) + 0.25f);
        }
        return entry;
    }

    // The row index starts at 0 while ranks start at 1, so Record3 is the fourth place.
    std::string RecordText(int i, const char* part)
    {
        return Screens().Text(std::string(kAlphaRecords) + "Record" + std::to_string(i) + "/" + part);
    }
    bool RecordShown(int i)
    {
        return Screens().Find(std::string(kAlphaRecords) + "Record" + std::to_string(i)).ActiveSelf();
    }
    Platform::GameObject& Player() { return Screens().Find(std::string(kAlphaRecords) + "PlayerRecord"); }

    RowSignedIn signedIn;
    Engine::IAuthManager* previous = nullptr;
    std::string own;
    CustomLevelSlotAlpha* row = nullptr;
};

class LevelLeaderboardBoards : public LevelLeaderboardRow, public ::testing::WithParamInterface<BoardCase>
{
};

TEST_P(LevelLeaderboardBoards, ShowsTheBestTimesAndThePlayersOwnRow)
{
    // The entry for level 2 comes first and has five users, so a row that took the first entry
    // instead of the matching one would show "Runner x".
    const BoardCase& board = GetParam();
    // Another level's entry beside it changes nothing.
    row->SetSlot({Entry("2", {"x", "y", "z", "w", "v"}), Entry(board.mapName, board.users)});
    Step();
    for (int i = 0; i < CustomLevelSlotAlpha::kRecordCount; ++i)
    {
        EXPECT_EQ(RecordShown(i), board.rowsShown[static_cast<std::size_t>(i)]) << "record row " << i;
        if (board.rowsShown[static_cast<std::size_t>(i)])
        {
            const std::string& name = board.rowNames[static_cast<std::size_t>(i)];
            EXPECT_EQ(RecordText(i, "Name"), name) << i;
            // The single digit is enough because i stays below the four rows: row 2 expects
            // "01:02.25". A row keeps the time of its own rank even when the player's row replaces
            // another.
            EXPECT_EQ(RecordText(i, "Time"), name.empty() ? "--:--.--" : "01:0" + std::to_string(i) + ".25")
                << i;
        }
    }
    EXPECT_EQ(Player().ActiveSelf(), board.playerShown);
    if (board.playerShown)
    {
        EXPECT_EQ(Screens().Text(std::string(kAlphaRecords) + "PlayerRecord/Rank"), board.playerRank);
        EXPECT_EQ(Screens().Text(std::string(kAlphaRecords) + "PlayerRecord/Name"), "Me");
        // With the header at 0 and the four records at 1 to 4, rank 2 stands at index 2, while a
        // rank below the four stands at 5.
        EXPECT_EQ(Player().Transform().GetSiblingIndex(), board.playerSibling);
    }
}

// With "me" sixth, the fourth record is hidden although its user ranks higher, and the player's
// row appears with rank 6. Without "me", or without an entry for the level, no player's row is
// shown and unused rows keep the empty time.
INSTANTIATE_TEST_SUITE_P(
    Boards, LevelLeaderboardBoards,
    ::testing::Values(
        BoardCase{
            "NoEntryForTheLevel", "17", {"a"}, {true, true, true, true}, {"", "", "", ""}, false, "", 0},
        BoardCase{"TwoOtherRecords",
                  "1",
                  {"a", "b"},
                  {true, true, true, true},
                  {"Runner a", "Runner b", "", ""},
                  false,
                  "",
                  0},
        BoardCase{"PlayerSecond",
                  "1",
                  {"a", "me", "b", "c", "d"},
                  {true, false, true, true},
                  {"Runner a", "", "Runner b", "Runner c"},
                  true,
                  "2",
                  2},
        BoardCase{"PlayerFourth",
                  "1",
                  {"a", "b", "c", "me"},
                  {true, true, true, false},
                  {"Runner a", "Runner b", "Runner c", ""},
                  true,
                  "4",
                  4},
        BoardCase{"PlayerSixth",
                  "1",
                  {"a", "b", "c", "d", "e", "me"},
                  {true, true, true, false},
                  {"Runner a", "Runner b", "Runner c", ""},
                  true,
                  "6",
                  5}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return info.param.name; });

TEST_F(LevelLeaderboardRow, AFillingAfterAnotherStartsFromTheAuthoredRowsAndTheButtonNamesTheLevel)
{
    // This filling hides the first record and moves the player's row to the top; the next one has
    // to undo both before it applies its own order.
    row->SetSlot({Entry("1", {"me", "a"})});
    ASSERT_EQ(Player().Transform().GetSiblingIndex(), 1) << "the player's row stands in place of the first";
    ASSERT_FALSE(RecordShown(0));
    row->SetSlot({Entry("1", {"a", "b", "c", "d", "e", "f", "me"})});
    EXPECT_TRUE(RecordShown(0));
    EXPECT_EQ(RecordText(0, "Name"), "Runner a");
    EXPECT_EQ(Player().Transform().GetSiblingIndex(), 5) << "a rank below the four stands after them";
    EXPECT_EQ(Screens().Text(std::string(kAlphaRecords) + "PlayerRecord/Rank"), "7");
    // An empty list has no entry for the level, so the player's row goes and the records fall back
    // to the empty time.
    row->SetSlot({});
    EXPECT_FALSE(Player().ActiveSelf());
    EXPECT_EQ(RecordText(3, "Time"), "--:--.--");

    std::vector<std::string> pressed;
    row->SetCallback([&](const std::string& level) { pressed.push_back(level); });
    // The id changes after the callback is set, and the press must report the new one, as text.
    row->SetLevelID(12);
    Screens().Click(kAlphaRow);
    EXPECT_EQ(pressed, (std::vector<std::string>{"12"}));
}

// Hundredths are cut, not rounded: 83.456 seconds is 1 minute and 23.456, shown as 01:23.45. Zero
// is a valid time, while negative, NaN and infinite scores give the empty time. So does 1e30,
// which is finite but whose hundredths fit no 64-bit integer.
TEST(LevelLeaderboardTime, ShowsWholeHundredthsOrTheEmptyTime)
{
    const struct
    {
        float score;
        const char* shown;
    } cases[] = {
        {83.456f, "01:23.45"},
        {5.0f, "00:05.00"},
        {0.0f, "00:00.00"},
        {600.5f, "10:00.50"},
        {-1.0f, "--:--.--"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--.--"},
        {std::numeric_limits<float>::infinity(), "--:--.--"},
        {1e30f, "--:--.--"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CustomLevelSlotAlpha::FormatTime(c.score), c.shown) << c.score;
    }
}

} // namespace
} // namespace Vantrel::Testing
