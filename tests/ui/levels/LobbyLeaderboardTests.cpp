// A user level's leaderboard: the clear-time text, the hero id reading, the records made from a map entry,
// and the popup in the lobby filled by widget path (rows by record count, portraits of the default skin,
// the list back at its top on each opening).
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "definition/common.pb.h"
#include "framework/display/AtlasManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ScrollRect.h"
#include "ui/levels/LeaderboardData.h"
#include "ui/levels/LeaderboardSlotData.h"
#include "ui/levels/LobbyLeaderboardUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::LeaderboardData;
using UI::LeaderboardSlotData;
using UI::LobbyLeaderboardUI;

// The number of row widgets the popup has, whatever the number of records. The record counts in
// these tests are chosen below, at and above it.
constexpr std::size_t kBoardRows = 10;
constexpr const char* kBoardPopup = "Center/LobbyLeaderboardUI";
constexpr const char* kBoardMapName = "Center/LobbyLeaderboardUI/Panel/MapName";
constexpr const char* kBoardClose = "Center/LobbyLeaderboardUI/Panel/CloseButton";

// Takes an index from zero, while the widgets count from one: index 0 gives a path ending in
// "Slot1" and index 9 one ending in "Slot10".
std::string BoardRow(std::size_t index)
{
    return std::string("Center/LobbyLeaderboardUI/Panel/Scroll/Content/Slot") + std::to_string(index + 1);
}

// The user id is made from the nickname, so "Slow" gets "user-Slow", and the tests can tell the
// two fields apart when checking that neither is copied into the other.
commons::LeaderboardEntry BoardEntry(const std::string& nickname, const std::string& heroId, float score)
{
    commons::LeaderboardEntry row;
    row.set_userid("user-" + nickname);
    row.set_nickname(nickname);
    row.set_heroid(heroId);
    row.set_score(score);
    return row;
}

// ---- the clear time ---------------------------------------------------------------------------------------

struct ClearTimeCase
{
    float seconds;
    std::string shown;
};

void PrintTo(const ClearTimeCase& time, std::ostream* out)
{
    *out << time.seconds << " s";
}

class LeaderboardClearTimeTest : public ::testing::TestWithParam<ClearTimeCase>
{
};

TEST_P(LeaderboardClearTimeTest, HundredthsAreCutAndMinutesAreNotCapped)
{
    // The hero id has to be a readable number even though only the time is tested, because the
    // row's constructor throws on any other text.
    const LeaderboardSlotData row(BoardEntry("Runner", "1", GetParam().seconds));
    EXPECT_EQ(row.ClearTimeString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, LeaderboardClearTimeTest,
                         ::testing::Values(ClearTimeCase{83.456f, "01:23.45"},
                                           ClearTimeCase{59.999f, "00:59.99"},
                                           ClearTimeCase{0.0f, "00:00.00"}, ClearTimeCase{0.009f, "00:00.00"},
                                           ClearTimeCase{60.0f, "01:00.00"},
                                           ClearTimeCase{3725.5f, "62:05.50"},
                                           ClearTimeCase{7.25f, "00:07.25"}));

// ---- the hero id ------------------------------------------------------------------------------------------

struct HeroIdCase
{
    std::string text;
    // No value means that building the row from this text must throw.
    std::optional<std::int32_t> read;
};

void PrintTo(const HeroIdCase& id, std::ostream* out)
{
    *out << '"' << id.text << '"';
}

class LeaderboardHeroIdTest : public ::testing::TestWithParam<HeroIdCase>
{
};

TEST_P(LeaderboardHeroIdTest, OnlyADecimalIntegerIsARunner)
{
    const commons::LeaderboardEntry entry = BoardEntry("Runner", GetParam().text, 12.0f);
    if (GetParam().read.has_value())
    {
        EXPECT_EQ(LeaderboardSlotData(entry).HeroId, *GetParam().read);
    }
    else
    {
        // The braces are needed: `LeaderboardSlotData(entry);` as a statement would declare a new
        // variable called entry instead of building a row from the existing one.
        EXPECT_THROW(LeaderboardSlotData{entry}, std::invalid_argument);
    }
}

// Blanks around the number, one leading sign and leading zeros are accepted, so "0012" is 12.
// Anything else left in the text fails, as in "12x" or "1 2". The limits are those of a signed
// 32-bit integer: 2147483647 is read, and one more is refused instead of wrapping round. The
// lowest value is written as a subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeaderboardHeroIdTest,
    ::testing::Values(HeroIdCase{"7", 7}, HeroIdCase{"  12\t", 12}, HeroIdCase{"+3", 3}, HeroIdCase{"-4", -4},
                      HeroIdCase{"0012", 12}, HeroIdCase{"2147483647", 2147483647},
                      HeroIdCase{"-2147483648", -2147483647 - 1}, HeroIdCase{"", std::nullopt},
                      HeroIdCase{"  ", std::nullopt}, HeroIdCase{"+", std::nullopt},
                      HeroIdCase{"abc", std::nullopt}, HeroIdCase{"1.5", std::nullopt},
                      HeroIdCase{"12x", std::nullopt}, HeroIdCase{"1 2", std::nullopt},
                      HeroIdCase{"+-1", std::nullopt}, HeroIdCase{"--1", std::nullopt},
                      HeroIdCase{"2147483648", std::nullopt}, HeroIdCase{"99999999999", std::nullopt}));

TEST(LeaderboardDataTest, AnEntryBecomesItsRowsInTheEntrysOrderAndABadHeroIdFailsTheWhole)
{
    commons::MapEntry entry;
    entry.set_creatorid("creator-1");
    entry.set_mapname("Sky Loop");
    *entry.add_leaderboard() = BoardEntry("Slow", "3", 90.5f);
    *entry.add_leaderboard() = BoardEntry("Fast", " 5 ", 40.25f);
    const LeaderboardData board(entry);
    EXPECT_EQ(board.CreatorId, "creator-1");
    EXPECT_EQ(board.MapName, "Sky Loop");
    ASSERT_EQ(board.LeaderboardSlot.size(), 2U);
    // The slower run of 90.5 s was added before the one of 40.25 s, so sorting by time would swap
    // the two rows.
    EXPECT_EQ(board.LeaderboardSlot[0].Name, "Slow") << "the backend's order is kept, not sorted by time";
    EXPECT_EQ(board.LeaderboardSlot[0].UserId, "user-Slow");
    EXPECT_EQ(board.LeaderboardSlot[0].HeroId, 3);
    EXPECT_FLOAT_EQ(board.LeaderboardSlot[0].ClearTime, 90.5f);
    EXPECT_EQ(board.LeaderboardSlot[1].Name, "Fast");
    EXPECT_EQ(board.LeaderboardSlot[1].HeroId, 5);

    *entry.add_leaderboard() = BoardEntry("Broken", "hero", 50.0f);
    // The two good rows from before are still in the entry. One unreadable id makes the
    // constructor throw, so no shortened board comes out of it.
    EXPECT_THROW(LeaderboardData{entry}, std::invalid_argument);
}

// ---- the popup --------------------------------------------------------------------------------------------

class LobbyLeaderboardFixture : public LobbyScreenFixture
{
protected:
    // Looks up two heroes in the loaded tables instead of fixing their ids, so the tests hold when
    // the data changes, as long as two heroes have a default skin with a portrait.
    void SetUp() override
    {
        EnterLobby(false);
        const auto& data = Engine::Data::DataManager::Instance();
        for (const auto& hero : data.AllHeroes())
        {
            const auto* skin = data.SkinData().Find(hero->DefaultSkin);
            // Find gives a pointer to a stored pointer, so both levels are checked before the skin
            // is read.
            if (skin != nullptr && *skin != nullptr && !(*skin)->PortraitPath.empty())
            {
                heroes.push_back(hero->ID);
                portraits.push_back((*skin)->PortraitPath);
            }
            if (heroes.size() == 2)
            {
                break;
            }
        }
        ASSERT_EQ(heroes.size(), 2U) << "the shipped data has runners with default skins";
    }

    // A level's entry with `count` rows, named "Runner1".. with rising times, alternating two runners.
    commons::MapEntry Board(const std::string& mapName, std::size_t count) const
    {
        // Row i gets hero i % 2 and 30 + i seconds. Three rows therefore use the first, second and
        // first hero with 30, 31 and 32 seconds. SetUp must have found both heroes, since the list
        // is indexed without a check.
        commons::MapEntry entry;
        entry.set_creatorid("creator-1");
        entry.set_mapname(mapName);
        for (std::size_t i = 0; i < count; ++i)
        {
            *entry.add_leaderboard() =
                BoardEntry("Runner" + std::to_string(i + 1), std::to_string(heroes[i % 2]),
                           30.0f + static_cast<float>(i));
        }
        return entry;
    }

    // Converts the entry on the way, so an entry with an unreadable hero id would throw here
    // before the popup opens.
    void Show(const commons::MapEntry& entry)
    {
        LobbyLeaderboardUI::Open(LeaderboardData(entry));
        Step(2);
    }

    // An atlas holding the two runners' portraits under their skins' names.
    void AddPortraits()
    {
        auto atlas = std::make_shared<Platform::SpriteAtlas>("LeaderboardTestAtlas");
        auto texture = std::make_shared<Platform::Texture2D>(8, 8);
        for (const std::string& name : portraits)
        {
            auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
            // The name is what ties a sprite to a skin: it has to equal the skin's portrait path,
            // which the tests later expect to read back from the row.
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    }

    // Filled in step with the portraits: the same index in both lists belongs to one hero, and row
    // i of a board uses index i % 2.
    std::vector<std::int32_t> heroes;
    std::vector<std::string> portraits;
};

class LobbyLeaderboardRowsTest : public LobbyLeaderboardFixture,
                                 public ::testing::WithParamInterface<std::size_t>
{
};

TEST_P(LobbyLeaderboardRowsTest, TheFirstRecordsFillTheRowsInOrderAndTheRestAreHidden)
{
    // A longer board first, so that rows a shorter one leaves empty had been filled before.
    Show(Board("Earlier Level", kBoardRows + 2));
    // Closing in between makes the board under test a real second opening of the same popup, so
    // leftovers of the first twelve records would show.
    Screens().Click(kBoardClose);
    Step(2);
    ASSERT_FALSE(ScreenManager().IsOpenedUI<LobbyLeaderboardUI>());

    const std::size_t count = GetParam();
    const commons::MapEntry entry = Board("Sky Loop", count);
    Show(entry);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<LobbyLeaderboardUI>());
    EXPECT_TRUE(Screens().Shown(kBoardPopup));
    EXPECT_EQ(Screens().Text(kBoardMapName), "Sky Loop");
    for (std::size_t i = 0; i < kBoardRows; ++i)
    {
        const std::string row = BoardRow(i);
        // The row's own active flag is checked for each of the ten widgets. With three records,
        // rows 0 to 2 are on and 3 to 9 are off.
        ASSERT_EQ(Screens().Find(row).ActiveSelf(), i < count) << row;
        if (i < count)
        {
            EXPECT_EQ(Screens().Text(row + "/Name"), entry.leaderboard(static_cast<int>(i)).nickname())
                << row;
            // The expected text comes from the same formatter the row data uses, so this checks
            // only that the right record reached the row. The format itself is covered by the
            // clear-time cases.
            EXPECT_EQ(Screens().Text(row + "/ClearTime"),
                      LeaderboardSlotData(entry.leaderboard(static_cast<int>(i))).ClearTimeString())
                << row;
        }
    }
}

// An empty board, a partly filled one, a full one, and one with 14 records, whose last four have
// no row to go to.
INSTANTIATE_TEST_SUITE_P(RecordCounts, LobbyLeaderboardRowsTest,
                         ::testing::Values(std::size_t{0}, std::size_t{3}, kBoardRows, kBoardRows + 4));

TEST_F(LobbyLeaderboardFixture, ARowShowsItsRunnersDefaultPortraitAndAnUnknownRunnerNone)
{
    // The atlas has to be registered before the board is shown, because the rows take their
    // portraits while they are being filled.
    AddPortraits();
    Show(Board("Sky Loop", 2));
    EXPECT_EQ(Screens().SpriteName(BoardRow(0) + "/Portrait"), portraits[0]);
    EXPECT_EQ(Screens().SpriteName(BoardRow(1) + "/Portrait"), portraits[1]);

    commons::MapEntry unknown = Board("Other Level", 2);
    // Still a decimal integer, so the row data is built without an error and only the portrait
    // lookup comes back empty.
    unknown.mutable_leaderboard(0)->set_heroid("987654");
    Show(unknown);
    EXPECT_EQ(Screens().SpriteName(BoardRow(0) + "/Portrait"), "")
        << "no portrait left from the earlier board";
    // The second row keeps a known hero, which shows that the unknown one empties its own row
    // only.
    EXPECT_EQ(Screens().SpriteName(BoardRow(1) + "/Portrait"), portraits[1]);
}

TEST_F(LobbyLeaderboardFixture, EachOpeningShowsTheListFromItsTopAndCloseClosesIt)
{
    Show(Board("Sky Loop", kBoardRows));
    // This pointer is used again after the popup was closed and reopened, so the test relies on
    // the popup object living through both.
    Platform::ScrollRect* scroll = ScreenManager().GetUI<LobbyLeaderboardUI>()->ScrollView();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    // One is the top of the list and zero the bottom, so this scrolls as far from the opening
    // position as possible.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Step();
    // If the rows fitted into the view, the position would not stay at the bottom, and the check
    // after reopening would prove nothing.
    ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f) << "the rows are taller than the view";

    Screens().Click(kBoardClose);
    Step(2);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<LobbyLeaderboardUI>());
    EXPECT_FALSE(Screens().Shown(kBoardPopup));

    Show(Board("Sky Loop", kBoardRows));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
}

} // namespace
} // namespace Vantrel::Testing
