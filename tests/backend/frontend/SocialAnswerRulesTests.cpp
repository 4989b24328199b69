/*
 * Checks what the frontend client does with answers that are well formed on the wire but
 * incomplete, mismatched or unusable. The tests sign in, script the server's answer for a method
 * path, start the client call and step until its task is done; they then look at the result, the
 * log and, where it matters, the held account and the journal. Covered are map entries, online
 * statuses, reward claims, the leaderboard and the daily puzzle. The summing of reward entries is
 * tested directly, without a server.
 */
#include "AccountCallsFixture.h"

#include "backend/frontend/FrontendCallException.h"
#include "backend/frontend/RewardClaimEntries.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::LogType;
using Vantrel::Testing::CallScript;
using Vantrel::Testing::UserStateSamples;

// Sets just the creator and the name, the two parts the path rule looks at; other fields keep
// their defaults.
commons::MapEntry Map(const std::string& creatorId, const std::string& name)
{
    commons::MapEntry map;
    map.set_creatorid(creatorId);
    map.set_mapname(name);
    return map;
}

// Flattens entries to "creator/name" in their given order, so one comparison shows a dropped, kept
// or moved entry and prints readably when it fails.
std::vector<std::string> Names(const std::vector<commons::MapEntry>& maps)
{
    std::vector<std::string> names;
    for (const auto& map : maps)
    {
        names.push_back(map.creatorid() + "/" + map.mapname());
    }
    return names;
}

// ---- map entries that could not stand in a file path ----------------------------------------------------

struct UnsafeRow
{
    const char* name;
    std::string creatorId;
    std::string mapName;
};

// Each row spoils one of the two fields and keeps the other ordinary, so a rule that checked only
// names or only creators would fail some rows. WithParamInterface is added beside the fixture
// because the fixture already brings the test base class.
class UnsafeMapEntry : public AccountCallsFixture, public ::testing::WithParamInterface<UnsafeRow>
{
protected:
    // An answer of safe, unsafe and safe entries, in that order.
    template <class Response> CallScript Listing() const
    {
        // Works for any response with a repeated maps field, as it uses nothing but add_maps. The
        // bad entry sits in the middle, so a client that stopped at it would lose creator-2/dunes
        // as well.
        Response answer;
        *answer.add_maps() = Map("creator-1", "hills");
        *answer.add_maps() = Map(GetParam().creatorId, GetParam().mapName);
        *answer.add_maps() = Map("creator-2", "dunes");
        return CallScript().Answer(answer);
    }

    // Steps the task to its end and hands back its value. The ASSERT macros cannot be used here
    // because they return void, so after a failed expectation GetResult is still called and the
    // failure text above it tells the cause.
    template <class T> T Result(Platform::Task<T> task)
    {
        EXPECT_TRUE(StepUntilDone(task));
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
        return task.GetResult();
    }
};

TEST_P(UnsafeMapEntry, IsDroppedWithAWarningFromEveryAnswerBeforeTheCallerSeesIt)
{
    SignIn();
    // What must remain of each listing: both neighbours of the bad entry, in their old order.
    const std::vector<std::string> kept{"creator-1/hills", "creator-2/dunes"};
    server.SetDefault("/frontend.Map/ListMyMaps", Listing<frontend::ListMyMapsResponse>());
    server.SetDefault("/frontend.Map/ListFeaturedMaps", Listing<frontend::ListFeaturedMapsResponse>());
    server.SetDefault("/frontend.Map/ListCommunityMaps", Listing<frontend::ListCommunityMapsResponse>());
    server.SetDefault("/frontend.Map/SearchMap", Listing<frontend::SearchMapResponse>());
    server.SetDefault("/frontend.Map/SaveMap", Listing<frontend::SaveMapResponse>());
    server.SetDefault("/frontend.Map/SubmitMap", Listing<frontend::SubmitMapResponse>());
    server.SetDefault("/frontend.Map/DeleteMap", Listing<frontend::DeleteMapResponse>());
    // GetMap and GetDailyPuzzle carry a single map, so dropping it leaves no map at all; the two
    // calls treat that differently below.
    frontend::GetMapResponse got;
    *got.mutable_map() = Map(GetParam().creatorId, GetParam().mapName);
    server.SetDefault("/frontend.Map/GetMap", CallScript().Answer(got));
    frontend::GetDailyPuzzleResponse daily;
    *daily.mutable_map() = Map(GetParam().creatorId, GetParam().mapName);
    // The expiration is filled in so that the dropped map is the only thing this answer lacks, and
    // the fault expected below can come from nothing else.
    daily.mutable_expiration()->set_seconds(1'800'000'000);
    server.SetDefault("/frontend.Map/GetDailyPuzzle", CallScript().Answer(daily));

    EXPECT_EQ(Names(Result(client->ListMyMaps())), kept);
    EXPECT_EQ(Names(Result(client->ListFeaturedMaps())), kept);
    EXPECT_EQ(Names(Result(client->ListCommunityMaps())), kept);
    EXPECT_EQ(Names(Result(client->SearchMap(frontend::MAP_NAME, "h"))), kept);
    // Saving, submitting and deleting return an optional list; value() throws if it is empty, so a
    // call that reports no list cannot pass as an empty one.
    EXPECT_EQ(Names(Result(client->SaveMap("hills", "Main")).value()), kept);
    EXPECT_EQ(Names(Result(client->SubmitMap("hills")).value()), kept);
    EXPECT_EQ(Names(Result(client->DeleteMap("hills")).value()), kept);
    // The server's default answer does not depend on the arguments, so any creator and name will
    // do; the bad entry reads as a map that was not found.
    EXPECT_FALSE(Result(client->GetMap("someone", "something")).has_value());

    // Not passed through Result, which expects success: without its map the puzzle must end in a
    // fault.
    auto puzzle = client->GetDailyPuzzle();
    ASSERT_TRUE(StepUntilDone(puzzle));
    EXPECT_TRUE(puzzle.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(puzzle.Exception()), FrontendCallException);

    // The warning starts with the member that dropped the map, so each call has to log its own and
    // one shared message would not do.
    for (const char* member : {"ListMyMaps", "ListFeaturedMaps", "ListCommunityMaps", "SearchMap", "SaveMap",
                               "SubmitMap", "DeleteMap", "GetMap", "GetDailyPuzzle"})
    {
        EXPECT_TRUE(LoggedAt(LogType::Warning,
                             std::string(member) +
                                 " dropped a map whose creator id or name cannot stand in a file path"))
            << member;
    }
}

// The rows cover "." and "..", both kinds of slash, a line break, a 300-character name and a
// control character. In the last one the hex escape ends at the "t", which is no hex digit, so the
// creator is "cre", the character 0x01 and "tor".
INSTANTIATE_TEST_SUITE_P(
    NamesAndCreators, UnsafeMapEntry,
    ::testing::Values(UnsafeRow{"ParentName", "creator-3", ".."}, UnsafeRow{"CurrentName", "creator-3", "."},
                      UnsafeRow{"NameClimbingOut", "creator-3", "../../settings"},
                      UnsafeRow{"NameWithASlash", "creator-3", "a/b"},
                      UnsafeRow{"NameWithABackslash", "creator-3", "a\\b"},
                      UnsafeRow{"NameWithALineBreak", "creator-3", "line\nbreak"},
                      UnsafeRow{"OverlongName", "creator-3", std::string(300, 'x')},
                      UnsafeRow{"ParentCreator", "..", "hills"},
                      UnsafeRow{"CreatorWithASlash", "someone/../..", "hills"},
                      UnsafeRow{"CreatorWithAControlCharacter", std::string("cre\x01tor"), "hills"}),
    [](const ::testing::TestParamInfo<UnsafeRow>& info) { return std::string(info.param.name); });

// ---- presence paired with the asked tags by position -----------------------------------------------------

struct PresenceRow
{
    const char* name;
    // In the order the server answers; the list may be shorter or longer than the three tags asked
    // for.
    std::vector<frontend::ClientNotificationType> answered;
    std::vector<frontend::ClientNotificationType> expected; // one per asked tag (three are asked)
    const char* warning;                                    // none: nothing logged
};

// Rows differ only in how many statuses come back; the three asked tags are fixed in the test
// body.
class PresencePairing : public AccountCallsFixture, public ::testing::WithParamInterface<PresenceRow>
{
};

// Pairing goes by position alone: status 0 belongs to Ann, 1 to Bob and 2 to Cid, whatever tags
// the answer carries. Callers may therefore index the result with the index of the tag they asked
// for.
TEST_P(PresencePairing, GivesExactlyOneStatusPerAskedTagInTheAskedOrder)
{
    const PresenceRow& row = GetParam();
    SignIn();
    frontend::ListOnlineStatusesResponse answer;
    // The room id carries the position too, so a status that moved to another index is caught even
    // where two statuses are equal.
    for (std::size_t index = 0; index < row.answered.size(); ++index)
    {
        frontend::OnlineStatus& status = *answer.add_statuses();
        // The entries' own tags are not what pairs them.
        status.set_runnertag("other#" + std::to_string(index));
        status.set_status(row.answered[index]);
        status.set_roomid("room-" + std::to_string(index));
    }
    server.SetDefault("/frontend.Friend/ListOnlineStatuses", CallScript().Answer(answer));

    auto listed = client->ListOnlineStatuses({"Ann#0001", "Bob#0002", "Cid#0003"});
    ASSERT_TRUE(StepUntilDone(listed));
    ASSERT_TRUE(listed.IsCompletedSuccessfully()) << FailureOf(listed);
    const auto& statuses = listed.GetResult()->statuses();
    ASSERT_EQ(statuses.size(), 3);
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(statuses[index].status(), row.expected[static_cast<std::size_t>(index)]) << index;
        // Positions past the answer are filled in and must have no room. With one status answered,
        // index 0 has "room-0" while 1 and 2 have an empty room id.
        if (index >= static_cast<int>(row.answered.size()))
        {
            EXPECT_EQ(statuses[index].roomid(), "") << index;
        }
        else
        {
            EXPECT_EQ(statuses[index].roomid(), "room-" + std::to_string(index)) << index;
        }
    }
    if (row.warning != nullptr)
    {
        EXPECT_TRUE(LoggedAt(LogType::Warning, row.warning)) << row.warning;
    }
    else
    {
        // Searches for the common beginning of the count warnings, so neither the missing nor the
        // extra form may appear when the counts agree.
        EXPECT_FALSE(Logged("ListOnlineStatuses answered"));
    }
}

// One answer for three tags leaves 3 - 1 = 2 to fill in as offline; five answers leave 5 - 3 = 2
// to cut off the end, so the first three are kept. An empty answer is not a failure either: it
// gives three offline statuses.
INSTANTIATE_TEST_SUITE_P(
    AnswerSizes, PresencePairing,
    ::testing::Values(
        PresenceRow{"OnePerTag",
                    {frontend::PING_IN_GROUP, frontend::PING_OFFLINE, frontend::PING_SHOP},
                    {frontend::PING_IN_GROUP, frontend::PING_OFFLINE, frontend::PING_SHOP},
                    nullptr},
        PresenceRow{
            "MissingOnesReadOffline",
            {frontend::PING_ONLINE},
            {frontend::PING_ONLINE, frontend::PING_OFFLINE, frontend::PING_OFFLINE},
            "ListOnlineStatuses answered 1 statuses for 3 runner tags; the 2 missing read as offline"},
        PresenceRow{"NoneAnswered",
                    {},
                    {frontend::PING_OFFLINE, frontend::PING_OFFLINE, frontend::PING_OFFLINE},
                    "ListOnlineStatuses answered 0 statuses for 3 runner tags"},
        PresenceRow{"ExtraOnesDropped",
                    {frontend::PING_IN_GAME, frontend::PING_ONLINE, frontend::PING_BUSY,
                     frontend::PING_ONLINE, frontend::PING_IN_GROUP},
                    {frontend::PING_IN_GAME, frontend::PING_ONLINE, frontend::PING_BUSY},
                    "ListOnlineStatuses answered 5 statuses for 3 runner tags; the 2 extra are dropped"}),
    [](const ::testing::TestParamInfo<PresenceRow>& info) { return std::string(info.param.name); });

// With no tags the call completes without reaching the server, and the caller still gets a
// response object with no statuses rather than null.
TEST_F(AccountCallsFixture, AnEmptyFriendListAsksForNoPresence)
{
    SignIn();
    auto listed = client->ListOnlineStatuses({});
    ASSERT_TRUE(StepUntilDone(listed));
    ASSERT_TRUE(listed.IsCompletedSuccessfully()) << FailureOf(listed);
    ASSERT_NE(listed.GetResult(), nullptr);
    EXPECT_EQ(listed.GetResult()->statuses_size(), 0);
    EXPECT_TRUE(server.Calls("/frontend.Friend/ListOnlineStatuses").empty());
}

// ---- claims ----------------------------------------------------------------------------------------------

TEST_F(AccountCallsFixture, ClaimRewardsHandsOnOnlyTheClaimsOfAskedTasksAndPublishesTheState)
{
    SignIn();
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    UserStateSamples::Shape shape;
    shape.runnerTag = "RUN-NEW";
    frontend::ClaimRewardsResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted(shape);
    // The answer lists task-1, task-9, task-0 while the request asks for task-0, task-1. The
    // result must be task-1, task-0: the unasked task-9 goes, and the order is the answer's, not
    // the request's.
    answer.add_taskclaims()->set_taskid("task-1");
    answer.add_taskclaims()->set_taskid("task-9");
    frontend::TaskClaimEntry& asked = *answer.add_taskclaims();
    asked.set_taskid("task-0");
    // Gives the kept claim some content, so the test also shows that a claim is handed on with its
    // rewards and not just its task id.
    asked.add_rewardclaims()->set_contentid("501");
    server.SetDefault("/frontend.Reward/ClaimRewards", CallScript().Answer(answer));

    auto claimed = client->ClaimRewards({"task-0", "task-1"});
    ASSERT_TRUE(StepUntilDone(claimed));
    ASSERT_TRUE(claimed.IsCompletedSuccessfully()) << FailureOf(claimed);
    const auto& claims = claimed.GetResult();
    ASSERT_EQ(claims.size(), 2U);
    EXPECT_EQ(claims[0].taskid(), "task-1");
    EXPECT_EQ(claims[1].taskid(), "task-0");
    ASSERT_EQ(claims[1].rewardclaims_size(), 1);
    EXPECT_EQ(claims[1].rewardclaims(0).contentid(), "501");
    EXPECT_TRUE(LoggedAt(LogType::Warning, "ClaimRewards dropped the claim of task \"task-9\""));
    // Dropping a claim does not hold back the state that came with it: the new account is
    // published all the same.
    EXPECT_EQ(HeldTag(), "RUN-NEW");
}

// An answer may carry a new user state and no claims. That is a success with an empty list, the
// account is still replaced, and the event is the last thing written to the journal.
TEST_F(AccountCallsFixture, AClaimAnswerWithoutTaskClaimsStillReplacesTheAccount)
{
    SignIn();
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    UserStateSamples::Shape shape;
    shape.runnerTag = "RUN-NEW";
    frontend::ClaimRewardsResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted(shape);
    server.SetDefault("/frontend.Reward/ClaimRewards", CallScript().Answer(answer));

    auto claimed = client->ClaimRewards({"task-0"});
    ASSERT_TRUE(StepUntilDone(claimed));
    ASSERT_TRUE(claimed.IsCompletedSuccessfully()) << FailureOf(claimed);
    EXPECT_TRUE(claimed.GetResult().empty());
    EXPECT_EQ(HeldTag(), "RUN-NEW");
    EXPECT_EQ(journal.back(), "UserDataSyncEvent RUN-NEW");
}

// A reward entry in a form that can be compared: generated protobuf messages have no equality
// operator, while this struct's defaulted one lets whole vectors be compared.
struct Grant
{
    std::string content;
    int amount;
    std::string replacement;
    int replacementAmount;

    bool operator==(const Grant&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Grant.
// A grant of one 1001 replaced by fifty of 2 prints as 1001x1->2x50.
void PrintTo(const Grant& grant, std::ostream* out)
{
    *out << grant.content << "x" << grant.amount << "->" << grant.replacement << "x"
         << grant.replacementAmount;
}

// The entries go in as the server would send them; the slots are the expected sums, in order.
struct SlotRow
{
    const char* name;
    std::vector<Grant> entries;
    std::vector<Grant> slots;
};

// Needs no account fixture, because the summing is a plain function over entries with no client,
// server or journal.
class RewardSlots : public ::testing::TestWithParam<SlotRow>
{
};

// Adds up entries of the same content and places each sum where that content first appeared. For
// contents 7, 3, 7 with amounts 1, 4, 2 the slots are 7 with 1 + 2 = 3 and then 3 with 4.
TEST_P(RewardSlots, SumTheAmountsOfOneContentInTheOrderItFirstAppears)
{
    google::protobuf::RepeatedPtrField<frontend::RewardClaimEntry> entries;
    for (const Grant& grant : GetParam().entries)
    {
        frontend::RewardClaimEntry& entry = *entries.Add();
        entry.set_contentid(grant.content);
        entry.set_amount(grant.amount);
        entry.set_replacementcontentid(grant.replacement);
        entry.set_replacementamount(grant.replacementAmount);
    }
    std::vector<Grant> slots;
    for (const auto& slot : RewardClaimEntries::Summed(entries))
    {
        slots.push_back(
            {slot.contentid(), slot.amount(), slot.replacementcontentid(), slot.replacementamount()});
    }
    EXPECT_EQ(slots, GetParam().slots);
}

// Both amounts are summed: two conversions of 1001 into fifty of 2 give 2 and 100. The last row
// shows that content alone does not decide the slot: 1001 kept as itself and 1001 converted stay
// two slots, since adding them would claim a replacement for both.
INSTANTIATE_TEST_SUITE_P(
    Grants, RewardSlots,
    ::testing::Values(SlotRow{"Nothing", {}, {}},
                      SlotRow{"OneContentTwice", {{"1", 2, "", 0}, {"1", 3, "", 0}}, {{"1", 5, "", 0}}},
                      SlotRow{"DifferentContentsKeepTheirOrder",
                              {{"7", 1, "", 0}, {"3", 4, "", 0}, {"7", 2, "", 0}},
                              {{"7", 3, "", 0}, {"3", 4, "", 0}}},
                      SlotRow{"ConvertedTwiceSumsBoth",
                              {{"1001", 1, "2", 50}, {"1001", 1, "2", 50}},
                              {{"1001", 2, "2", 100}}},
                      SlotRow{"OnceAsItselfOnceConverted",
                              {{"1001", 1, "", 0}, {"1001", 1, "2", 50}},
                              {{"1001", 1, "", 0}, {"1001", 1, "2", 50}}}),
    [](const ::testing::TestParamInfo<SlotRow>& info) { return std::string(info.param.name); });

// ---- the leaderboard, the daily puzzle and a missing map -------------------------------------------------

TEST_F(AccountCallsFixture, TheRankingReachesTheCallerExactlyAsAnsweredAndLeavesTheAccount)
{
    SignIn();
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    // Emptied after the setup has stored RUN-OLD, so that the check for an empty journal at the
    // end speaks of the ranking call alone.
    journal.clear();
    frontend::GetMmrLeaderboardResponse answer;
    // A negative rank is passed through as it is, neither clamped to zero nor turned into an
    // error.
    answer.set_myrank(-3);
    // Not sorted by rating or by tag: Zed stands before Amy at an equal 900, and an unranked 950
    // comes after both. A client that sorted the list or filtered out unranked runners would
    // change the order or the size.
    const std::vector<std::tuple<std::string, float, bool>> rows{{"Zed#0001", 900.0f, true},
                                                                 {"Amy#0002", 900.0f, true},
                                                                 {"Unr#0003", 950.0f, false},
                                                                 {"Bea#0004", 10.0f, true}};
    for (const auto& [tag, mmr, ranked] : rows)
    {
        commons::MmrLeaderboardEntry& entry = *answer.add_leaderboard();
        entry.set_runnertag(tag);
        entry.set_mmr(mmr);
        entry.set_ranked(ranked);
    }
    server.SetDefault("/frontend.Leaderboard/GetMmrLeaderboard", CallScript().Answer(answer));

    auto ranking = client->GetMmrLeaderboard(false);
    ASSERT_TRUE(StepUntilDone(ranking));
    ASSERT_TRUE(ranking.IsCompletedSuccessfully()) << FailureOf(ranking);
    const auto& [rank, entries] = ranking.GetResult();
    EXPECT_EQ(rank, -3);
    ASSERT_EQ(entries.size(), rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        EXPECT_EQ(entries[index].runnertag(), std::get<0>(rows[index]));
        EXPECT_EQ(entries[index].ranked(), std::get<2>(rows[index]));
    }
    // A ranking is read-only for the account: nothing is published, so no recorder writes and the
    // held account stays.
    EXPECT_EQ(HeldTag(), "RUN-OLD");
    EXPECT_TRUE(journal.empty());
}

// The two flags say which parts of the answer are present, and the test derives from them whether
// the call must succeed.
struct PuzzleRow
{
    const char* name;
    bool map;
    bool expiration;
};

class DailyPuzzleAnswer : public AccountCallsFixture, public ::testing::WithParamInterface<PuzzleRow>
{
};

// Both parts are required. If either is absent the task faults with FrontendCallException and no
// half-filled result reaches the caller; if both are there, the seconds and nanoseconds become one
// UTC time.
TEST_P(DailyPuzzleAnswer, NeedsItsMapAndExpirationAndGivesTheExpirationInUtc)
{
    const PuzzleRow& row = GetParam();
    SignIn();
    frontend::GetDailyPuzzleResponse answer;
    if (row.map)
    {
        *answer.mutable_map() = Map("Vantrel", "daily");
    }
    if (row.expiration)
    {
        // 1,800,000,000 seconds after the epoch is 2027-01-15 08:00:00 UTC, and 250,000,000
        // nanoseconds add a quarter of a second. The fraction would expose a conversion that
        // looked at the seconds only.
        answer.mutable_expiration()->set_seconds(1'800'000'000);
        answer.mutable_expiration()->set_nanos(250'000'000);
    }
    server.SetDefault("/frontend.Map/GetDailyPuzzle", CallScript().Answer(answer));

    auto puzzle = client->GetDailyPuzzle();
    ASSERT_TRUE(StepUntilDone(puzzle));
    if (!row.map || !row.expiration)
    {
        ASSERT_TRUE(puzzle.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(puzzle.Exception()), FrontendCallException);
        // There is no result to read after a fault, so the incomplete rows end here.
        return;
    }
    ASSERT_TRUE(puzzle.IsCompletedSuccessfully()) << FailureOf(puzzle);
    const auto& [map, expiration] = puzzle.GetResult();
    EXPECT_EQ(map.mapname(), "daily");
    // 2027-01-15 08:00:00.25 UTC.
    const DateTime expected = std::chrono::sys_days{std::chrono::year{2027} / std::chrono::January / 15} +
                              std::chrono::hours(8) + std::chrono::milliseconds(250);
    EXPECT_EQ(expiration, expected);
    // The log writes the time with seven fraction digits and a trailing Z, so a quarter of a
    // second reads .2500000.
    EXPECT_TRUE(Logged("GetDailyPuzzle succeeded: Vantrel |   | daily | 2027-01-15T08:00:00.2500000Z"));
}

// The four combinations of the two flags; just the first may succeed.
INSTANTIATE_TEST_SUITE_P(
    Answers, DailyPuzzleAnswer,
    ::testing::Values(PuzzleRow{"Complete", true, true}, PuzzleRow{"WithoutMap", false, true},
                      PuzzleRow{"WithoutExpiration", true, false}, PuzzleRow{"WithNeither", false, false}),
    [](const ::testing::TestParamInfo<PuzzleRow>& info) { return std::string(info.param.name); });

// Unlike the daily puzzle, a map looked up by creator and name may well be absent: the task
// completes with an empty optional, and the log line still counts the call as succeeded.
TEST_F(AccountCallsFixture, AMapAnsweredWithoutItsEntryIsNotFoundAndNoFailure)
{
    SignIn();
    server.SetDefault("/frontend.Map/GetMap", CallScript().Answer(frontend::GetMapResponse()));
    auto map = client->GetMap("creator-1", "gone");
    ASSERT_TRUE(StepUntilDone(map));
    ASSERT_TRUE(map.IsCompletedSuccessfully()) << FailureOf(map);
    EXPECT_FALSE(map.GetResult().has_value());
    EXPECT_TRUE(Logged("GetMap succeeded:  | "));
}

} // namespace
} // namespace Vantrel::Engine::Testing
