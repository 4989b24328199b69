/*
 * Checks the book that decides which user ids go into a report and turns the answers into one
 * result per player. TakeSendList puts ids in flight, then Release makes them sendable again or
 * MarkReported closes them for good. Merge combines an answer with its send list, the loaded
 * players and the results stored by earlier merges. The last test covers the word format in which
 * a result travels.
 */
#include "modes/sync/RaceResultBook.h"

#include "tests/support/match/MatchDoubles.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::PlayerRef;

class RaceResultBookTest : public ::testing::Test
{
protected:
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    RaceResultBook _book;
    const PlayerRef _a = PlayerRef::FromPlayerId(0);
    const PlayerRef _b = PlayerRef::FromPlayerId(1);
    const RaceResultBook::LoadedPlayers _loaded{{_a, "ua"}, {_b, "ub"}};
};

TEST_F(RaceResultBookTest, AUidIsInOneSendListAtATimeAndSendableAgainAfterAFailedReport)
{
    // The repeated "ua" goes out once, and the list keeps the order of first appearance.
    EXPECT_EQ(_book.TakeSendList({"ua", "ub", "ua"}), (std::vector<std::string>{"ua", "ub"}));
    EXPECT_TRUE(_book.IsPending("ua"));
    EXPECT_TRUE(_book.TakeSendList({"ua", "uc"}) == std::vector<std::string>{"uc"}) << "ua is in flight";
    // A failed report releases its ids, while "uc" counts as delivered. The next list therefore
    // takes "ua" and "ub" again and drops "uc".
    _book.Release({"ua", "ub"});
    _book.MarkReported({"uc"});
    EXPECT_FALSE(_book.IsPending("ua"));
    EXPECT_TRUE(_book.IsReported("uc"));
    EXPECT_EQ(_book.TakeSendList({"ua", "ub", "uc"}), (std::vector<std::string>{"ua", "ub"}));
}

struct MergeCase
{
    const char* name;
    std::vector<std::string> firstSent;  // a retire reported before (empty: none)
    std::vector<std::string> secondSent; // this answer's send list
    std::vector<commons::MatchResultEntry> answer;
    std::vector<GameResultResponse> expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rating change comes second here, but after experience and mastery in ResultEntry.
// ResultEntry("ub", 10, 20, 3, -2.5f, 4, 6) thus matches Result(kB, 10, -2.5f, 20.0f, 3, 4, 6).
GameResultResponse Result(PlayerRef player, int gold, float mmr, float exp, int mastery, int pass = 0,
                          int material = 0)
{
    return GameResultResponse{player, gold, mmr, exp, mastery, pass, material};
}

class MergeRulesTest : public RaceResultBookTest, public ::testing::WithParamInterface<MergeCase>
{
};

TEST_P(MergeRulesTest, FollowTheSendListAndTheStoredResults)
{
    const MergeCase c = GetParam();
    if (!c.firstSent.empty())
    {
        // Plays a full earlier report: take the ids, merge the answer, mark them reported. The
        // merge leaves a stored result for "ua" with 30 gold and a rating change of 1.5, which the
        // second merge has to respect.
        _book.TakeSendList(c.firstSent);
        _book.Merge({ResultEntry("ua", 30, 40, 5, 1.5f, 2, 1)}, c.firstSent, _loaded);
        _book.MarkReported(c.firstSent);
    }
    EXPECT_EQ(_book.Merge(c.answer, c.secondSent, _loaded), c.expected) << c.name;
}

// The case list is built outside any fixture object, so it can't use _a and _b and needs its own
// references with the same ids.
const PlayerRef kA = PlayerRef::FromPlayerId(0);
const PlayerRef kB = PlayerRef::FromPlayerId(1);

// The send list decides whose entry is taken whole. In the second case "ua" was reported earlier
// and isn't in the new list, so its gold stays 30 instead of 999 and only the rating change moves,
// from 1.5 to -4.0. Without a stored result, as in the third case, the entry is taken whole even
// for an unsent player.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRulesTest,
    ::testing::Values(MergeCase{"sent players get the whole entry in the answer's order",
                                {},
                                {"ua", "ub"},
                                {ResultEntry("ub", 10, 20, 3, -2.5f, 4, 6), ResultEntry("ua", 1, 2, 3, 0.5f)},
                                {Result(kB, 10, -2.5f, 20.0f, 3, 4, 6), Result(kA, 1, 0.5f, 2.0f, 3)}},
                      MergeCase{"an earlier retire keeps its rewards and takes the final rating change",
                                {"ua"},
                                {"ub"},
                                {ResultEntry("ua", 999, 999, 999, -4.0f), ResultEntry("ub", 7, 8, 9, 1.0f)},
                                {Result(kA, 30, -4.0f, 40.0f, 5, 2, 1), Result(kB, 7, 1.0f, 8.0f, 9)}},
                      MergeCase{
                          "an unsent loaded player without a stored result is stored with its reference",
                          {},
                          {"ub"},
                          {ResultEntry("ua", 5, 6, 7, 0.25f), ResultEntry("ub", 1, 1, 1, 0.0f)},
                          {Result(kA, 5, 0.25f, 6.0f, 7), Result(kB, 1, 0.0f, 1.0f, 1)}},
                      MergeCase{"a user who is not a loaded player goes out with no reference",
                                {},
                                {"ua"},
                                {ResultEntry("ua", 1, 1, 1, 1.0f), ResultEntry("ghost", 3, 3, 3, 3.0f)},
                                {Result(kA, 1, 1.0f, 1.0f, 1), Result(PlayerRef::None(), 3, 3.0f, 3.0f, 3)}},
                      MergeCase{"a loaded player missing from the answer is skipped",
                                {},
                                {"ua", "ub"},
                                {ResultEntry("ua", 2, 2, 2, 2.0f)},
                                {Result(kA, 2, 2.0f, 2.0f, 2)}}));

TEST(GameResultResponseTest, IsSevenWordsWithTheFloatsRaw)
{
    EXPECT_EQ(Platform::Net::WordCodec<GameResultResponse>::kWords, 7u);
    std::uint32_t words[7] = {};
    const GameResultResponse value{PlayerRef::FromPlayerId(2), 1, 0.125f, 2.5f, 3, 4, 5};
    Platform::Net::WordCodec<GameResultResponse>::Write(value, words);
    float mmr = 0.0f;
    // The third word is copied bit for bit into a float. Rounding or scaling on the way would
    // change these bits.
    std::memcpy(&mmr, &words[2], sizeof mmr);
    EXPECT_EQ(mmr, 0.125f) << "the rating change travels as stored";
    EXPECT_EQ(Platform::Net::WordCodec<GameResultResponse>::Read(words), value);
}

} // namespace
} // namespace Vantrel::Engine::Testing
