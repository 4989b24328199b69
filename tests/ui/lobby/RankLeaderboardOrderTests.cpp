// The rank leaderboard's display order of a service answer: shared places of ties, unranked rows last, the
// player's own row first in its group and in place of the last group's last row when not sent, and tags in
// UTF-16 code-unit order.
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/lobby/RankLeaderboardUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::RankLeaderboardUI;

// The cached account the order reads: only the player's id, tag, MMR, ranked flag and selection matter.
class OrderAccountStandIn final : public Engine::IUserDataManager
{
public:
    // The account is created before the instance is set, so whoever reads the instance finds a
    // user at once. The destructor clears the instance again for the next case.
    OrderAccountStandIn() : account(std::make_shared<Engine::UserData>()) { SetInstance(this); }
    ~OrderAccountStandIn() override { SetInstance(nullptr); }

    const Engine::UserData& UserData() const override { return *account; }
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override { return account; }
    void SetUserData(std::shared_ptr<Engine::UserData> data) override { account = std::move(data); }
    void SaveUserData() override {}
    std::int32_t GetHeroEquippedSkin(std::int32_t) const override { return 0; }
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return 0; }
    void SetGameOptionInputType(int) override {}
    void SaveGameOptions() override {}

    // Public so that the cases can change the account in place, without going through SetUserData.
    std::shared_ptr<Engine::UserData> account;
};

// One row of a service answer in short form. An empty tag means the user id doubles as the tag,
// and rows are ranked unless a case says otherwise.
struct SentEntry
{
    std::string user;
    std::string tag;
    float mmr = 0.0f;
    bool ranked = true;
};

// A displayed row reduced to what the order decides: who stands there and with which place. A rank
// of -1 marks the unranked group.
struct ShownRow
{
    std::string user;
    std::int64_t rank = 0;
    bool operator==(const ShownRow&) const = default;
};

// GoogleTest uses this to print a failed comparison, so a row appears as b@2 and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const ShownRow& row)
{
    return out << row.user << "@" << row.rank;
}

// myRank is the place passed in for the player, separate from the rows sent. It matters when the
// player's own row is absent from them.
struct OrderCase
{
    const char* name;
    bool playerRanked;
    std::int64_t myRank;
    std::vector<SentEntry> sent;
    std::vector<ShownRow> shown;
};

class RankLeaderboardOrder : public ::testing::Test
{
protected:
    // The ranked flag is not set here, as each case chooses it. The other values are distinctive
    // so that the inserted own row can be recognised by them.
    void SetUp() override
    {
        Engine::UserData& me = *accounts.account;
        me.SetUserId("me");
        me.SetRunnerTag("Me#0001");
        me.SetMmr(777.0f);
        me.SetSelectedHeroId(12);
        me.SetSelectedSkinId(1203);
    }

    static std::vector<commons::MmrLeaderboardEntry> Answer(const std::vector<SentEntry>& sent)
    {
        std::vector<commons::MmrLeaderboardEntry> entries;
        for (const SentEntry& s : sent)
        {
            commons::MmrLeaderboardEntry& entry = entries.emplace_back();
            entry.set_userid(s.user);
            entry.set_runnertag(s.tag.empty() ? s.user : s.tag);
            entry.set_mmr(s.mmr);
            entry.set_ranked(s.ranked);
        }
        return entries;
    }

    // Keeps the order of the rows, since that order is what the cases compare.
    static std::vector<ShownRow> Shown(const RankLeaderboardUI::Rows& rows)
    {
        std::vector<ShownRow> shown;
        for (const auto& row : rows)
        {
            shown.push_back({row->LeaderboardEntry.userid(), row->Rank});
        }
        return shown;
    }

    OrderAccountStandIn accounts;
};

// Each case gives the rows sent and the full list expected, so a missing, extra or misplaced row
// fails as surely as a wrong place.
TEST_F(RankLeaderboardOrder, TheDisplayListOfAnAnswer)
{
    // A place is one more than the number of rows sent before the tie: 900, 850, 850, 800 gives 1,
    // 2, 2, 4. Unranked rows sent earlier count too, so a ranked row behind one of them starts at
    // 2. MMRs 850 and 850.0005 tie, 850.01 does not. A missing own row goes in only if its place
    // matches the last group's: with myRank 2 it enters at 2 and pushes out C, with myRank 3
    // nothing changes. The length stays as sent.
    const OrderCase cases[] = {
        {"TiesShareTheFirstPlaceAndTheNextSkips",
         true,
         40,
         {{"a", "", 900}, {"b", "", 850}, {"c", "", 850}, {"d", "", 800}},
         {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 4}}},
        {"NearlyEqualMmrsTieButAHundredthApartDoNot",
         true,
         40,
         {{"a", "", 850.0f}, {"b", "", 850.0005f}, {"c", "", 850.01f}},
         {{"a", 1}, {"b", 1}, {"c", 3}}},
        {"AnUnrankedRowAnywhereComesLast",
         true,
         40,
         {{"u", "", 990, false}, {"a", "", 900}, {"b", "", 800}},
         {{"a", 2}, {"b", 3}, {"u", -1}}},
        {"ARankedRowAfterAnUnrankedOneWithTheSameMmrJoinsTheUnrankedGroup",
         true,
         40,
         {{"a", "", 900}, {"u", "", 0, false}, {"b", "", 900}},
         {{"a", 1}, {"b", -1}, {"u", -1}}},
        {"WithinATieOwnRowFirstThenTagsWithCapitalsBeforeSmallLetters",
         true,
         1,
         {{"x", "bob", 900}, {"y", "Zed", 900}, {"me", "zz", 900}, {"z", "Amy", 900}},
         {{"me", 1}, {"z", 1}, {"y", 1}, {"x", 1}}},
        {"ARankedPlayerOutsideTheListWithTheLastGroupsPlaceReplacesItsLastRow",
         true,
         2,
         {{"a", "", 900}, {"b", "B", 800}, {"c", "C", 800}},
         {{"a", 1}, {"me", 2}, {"b", 2}}},
        {"ARankedPlayerWithAnotherPlaceLeavesTheListAsSent",
         true,
         3,
         {{"a", "", 900}, {"b", "B", 800}, {"c", "C", 800}},
         {{"a", 1}, {"b", 2}, {"c", 2}}},
        {"AnUnrankedPlayerStandsFirstAmongTrailingUnrankedRows",
         false,
         5,
         {{"a", "", 900}, {"u1", "U1", 0, false}, {"u2", "U2", 0, false}},
         {{"a", 1}, {"me", -1}, {"u1", -1}}},
        {"AnUnrankedPlayerAndAListEndingRankedIsLeftAsSent",
         false,
         5,
         {{"u1", "U1", 0, false}, {"a", "", 900}},
         {{"a", 2}, {"u1", -1}}},
        {"ThePlayersOwnRowSentIsNotAddedAgain",
         true,
         2,
         {{"a", "", 900}, {"me", "", 800}, {"c", "C", 800}},
         {{"a", 1}, {"me", 2}, {"c", 2}}},
        {"AnEmptyAnswerGivesAnEmptyList", true, 1, {}, {}},
    };
    for (const OrderCase& c : cases)
    {
        // All cases share one account, so the flag must be set anew before each sort or it would
        // carry over from the case before.
        accounts.account->SetRanked(c.playerRanked);
        const RankLeaderboardUI::Rows rows =
            RankLeaderboardUI::SortLeaderboardEntries(c.myRank, Answer(c.sent));
        EXPECT_EQ(Shown(rows), c.shown) << c.name;
    }
}

TEST_F(RankLeaderboardOrder, TheInsertedOwnRowCarriesTheCachedAccount)
{
    accounts.account->SetRanked(true);
    // Both rows tie at place 1, which is also the place passed for the player, so the own row is
    // inserted and b, last by tag, drops out.
    const RankLeaderboardUI::Rows rows =
        RankLeaderboardUI::SortLeaderboardEntries(1, Answer({{"a", "A", 900}, {"b", "B", 900}}));
    ASSERT_EQ(rows.size(), 2u);
    const commons::MmrLeaderboardEntry& own = rows[0]->LeaderboardEntry;
    EXPECT_EQ(own.userid(), "me");
    EXPECT_EQ(own.runnertag(), "Me#0001");
    // The row shows the cached 777 although it stands in a group of 900: the place passed in
    // decides where it goes, not its MMR.
    EXPECT_FLOAT_EQ(own.mmr(), 777.0f);
    EXPECT_TRUE(own.ranked());
    // The account holds the hero and skin as numbers while the entry carries text, so 12 becomes
    // "12".
    EXPECT_EQ(own.selectedheroid(), "12");
    EXPECT_EQ(own.selectedskinid(), "1203");
    EXPECT_EQ(rows[1]->LeaderboardEntry.userid(), "a") << "the tie's last row by tag gave way";
}

// All five rows have the same MMR, and place 99 matches no group, so no own row is inserted and
// the tags alone decide the order.
TEST_F(RankLeaderboardOrder, NonAsciiTagsFollowUtf16CodeUnitsNotUtf8Bytes)
{
    accounts.account->SetRanked(true);
    // U+F900 is one code unit above the surrogates that start U+1F600; its UTF-8 bytes sort below.
    const std::string compatibility = "\xEF\xA4\x80";
    const std::string emoji = "\xF0\x9F\x98\x80";
    // U+00C9, one code unit above every ASCII letter, so it follows the small z.
    const std::string accented = "\xC3\x89";
    const RankLeaderboardUI::Rows rows =
        RankLeaderboardUI::SortLeaderboardEntries(99, Answer({{"cjk", compatibility, 500},
                                                              {"smile", emoji, 500},
                                                              {"e", accented, 500},
                                                              {"z", "z", 500},
                                                              {"Z", "Z", 500}}));
    std::vector<std::string> order;
    for (const auto& row : rows)
    {
        order.push_back(row->LeaderboardEntry.userid());
    }
    // The first code units rise in this order: 005A, 007A, 00C9, D83D, F900. Comparing UTF-8 bytes
    // would swap the last two, since F0 is above EF.
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "z", "e", "smile", "cjk"}));

    // Checks the comparison on its own. A prefix comes before the longer string, and equal strings
    // are not less than each other, which std::sort requires of its comparison. The last two pairs
    // hold a byte that is not valid UTF-8: it must still compare, and it sorts neither below a nor
    // below U+00C9.
    const struct
    {
        std::string a;
        std::string b;
        bool less;
    } pairs[] = {
        {"Ab", "Abc", true},
        {"Abc", "Ab", false},
        {"", "a", true},
        {"a", "a", false},
        {emoji, compatibility, true},
        {"\xFF", "a", false},
        {"a\xFF", "a\xC3\x89", false},
    };
    for (const auto& p : pairs)
    {
        EXPECT_EQ(RankLeaderboardUI::Utf16Less(p.a, p.b), p.less) << p.a << " < " << p.b;
    }
}

} // namespace
} // namespace Vantrel::Testing
