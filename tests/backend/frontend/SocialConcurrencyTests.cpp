/*
 * Checks that the frontend client's calls really overlap and that cancelling one leaves another
 * alone. Overlap is proved from the server's side: a scripted handler holds its answer back until
 * enough calls have been recorded, so calls made one after another would end in ABORTED instead of
 * succeeding. The tests start the calls, step until the tasks are done and then compare results,
 * failures and the cancellation flags the server recorded.
 */
#include "AccountCallsFixture.h"

#include "backend/grpc/RpcException.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/WhenAll.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::RecordedCall;
using Vantrel::Testing::ScriptedCall;

// These paths serve twice: to script the answer of a method and to recognise its calls among the
// recorded ones, so both uses must spell them alike.
constexpr const char* kMine = "/frontend.Map/ListMyMaps";
constexpr const char* kFeatured = "/frontend.Map/ListFeaturedMaps";
constexpr const char* kCommunity = "/frontend.Map/ListCommunityMaps";
constexpr const char* kRanking = "/frontend.Leaderboard/GetMmrLeaderboard";

// Counts calls, not different paths: two calls of one path count as two, which the ranking test
// needs because both its calls share a path.
std::size_t CountOf(const std::vector<RecordedCall>& calls, const std::vector<std::string>& paths)
{
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(),
                      [&](const RecordedCall& call)
                      { return std::find(paths.begin(), paths.end(), call.Method()) != paths.end(); }));
}

// Calls that answer only once `count` calls of `paths` have reached the server (or fail with ABORTED when
// they do not within the bound): answering any of them proves all were in flight together.
class TogetherFixture : public AccountCallsFixture
{
protected:
    // The count includes the call being answered when its own path is listed. With the three list
    // paths and a count of 3, each handler waits for itself and the other two.
    CallScript Together(std::vector<std::string> paths, std::size_t count,
                        const google::protobuf::Message& answer, grpc::Status status = grpc::Status::OK)
    {
        // Serialised here because the handler runs later, when the answer passed in may be gone;
        // the lambda keeps its own copy of the bytes. Raw bytes also let one handler serve every
        // response type.
        auto bytes = answer.SerializeAsString();
        return CallScript::Handle(
            [this, paths = std::move(paths), count, bytes, status](ScriptedCall& call)
            {
                std::string request;
                call.ReadRaw(request);
                // Blocks this handler until the other calls arrive. The bound of 20 seconds turns
                // calls made in sequence into a clear failure instead of a test that hangs.
                if (!server.WaitUntil([&](const std::vector<RecordedCall>& calls)
                                      { return CountOf(calls, paths) >= count; },
                                      std::chrono::seconds(20)))
                {
                    return grpc::Status(grpc::StatusCode::ABORTED, "not in flight together");
                }
                // A failing status is returned only after the wait, so a call scripted to fail
                // also proves that it overlapped the others. No message is written in that case.
                if (!status.ok())
                {
                    return status;
                }
                call.WriteRaw(bytes);
                return grpc::Status::OK;
            });
    }

    // One entry whose map name tells which list it came from, so that mixed-up answers show.
    template <class Response> static Response Listing(const std::string& name)
    {
        Response answer;
        commons::MapEntry& map = *answer.add_maps();
        map.set_creatorid("creator-1");
        map.set_mapname(name);
        return answer;
    }
};

TEST_F(TogetherFixture, TheBrowsersThreeListsAreInFlightTogetherAndWhenAllHandsOnEach)
{
    SignIn();
    const std::vector<std::string> lists{kMine, kFeatured, kCommunity};
    server.SetDefault(kMine, Together(lists, 3, Listing<frontend::ListMyMapsResponse>("mine")));
    server.SetDefault(kFeatured, Together(lists, 3, Listing<frontend::ListFeaturedMapsResponse>("featured")));
    server.SetDefault(kCommunity,
                      Together(lists, 3, Listing<frontend::ListCommunityMapsResponse>("community")));

    // The three calls are started while the vector is built, before anything is awaited; awaiting
    // each one before starting the next would leave the first handler waiting in vain. WhenAll
    // gives the results in the order of its tasks, whichever finished first.
    auto all = Platform::WhenAll(std::vector<Platform::Task<std::vector<commons::MapEntry>>>{
        client->ListMyMaps(), client->ListFeaturedMaps(), client->ListCommunityMaps()});
    ASSERT_TRUE(StepUntilDone(all));
    ASSERT_TRUE(all.IsCompletedSuccessfully()) << FailureOf(all);
    const auto& answered = all.GetResult();
    ASSERT_EQ(answered.size(), 3U);
    EXPECT_EQ(answered[0].at(0).mapname(), "mine");
    EXPECT_EQ(answered[1].at(0).mapname(), "featured");
    EXPECT_EQ(answered[2].at(0).mapname(), "community");
}

// One failure makes the combined task fail with that call's own error, but it neither cancels nor
// spoils the other two.
TEST_F(TogetherFixture, AFailingListFailsTheWhenAllWhileTheOthersComplete)
{
    SignIn();
    const std::vector<std::string> lists{kMine, kFeatured, kCommunity};
    server.SetDefault(kMine, Together(lists, 3, Listing<frontend::ListMyMapsResponse>("mine")));
    server.SetDefault(kFeatured, Together(lists, 3, frontend::ListFeaturedMapsResponse(),
                                          grpc::Status(grpc::StatusCode::NOT_FOUND, "no featured maps")));
    server.SetDefault(kCommunity,
                      Together(lists, 3, Listing<frontend::ListCommunityMapsResponse>("community")));

    // The tasks are kept in variables as well as handed to WhenAll, so that each one can be
    // examined on its own afterwards.
    auto mine = client->ListMyMaps();
    auto featured = client->ListFeaturedMaps();
    auto community = client->ListCommunityMaps();
    auto all = Platform::WhenAll(
        std::vector<Platform::Task<std::vector<commons::MapEntry>>>{mine, featured, community});
    ASSERT_TRUE(StepUntilDone(all));
    ASSERT_TRUE(all.IsFaulted());
    try
    {
        // Rethrown to get at the typed error: the detail text must be the one the failing list was
        // given, and any other exception type is reported as a failure.
        std::rethrow_exception(all.Exception());
    }
    catch (const RpcException& error)
    {
        EXPECT_EQ(error.Detail(), "no featured maps");
    }
    catch (...)
    {
        ADD_FAILURE() << FailureOf(all);
    }
    // Read without further stepping, so this also relies on WhenAll finishing only after all its
    // calls have ended, not at the first failure.
    ASSERT_TRUE(mine.IsCompletedSuccessfully()) << FailureOf(mine);
    EXPECT_EQ(mine.GetResult().at(0).mapname(), "mine");
    ASSERT_TRUE(community.IsCompletedSuccessfully()) << FailureOf(community);
    EXPECT_EQ(community.GetResult().at(0).mapname(), "community");
}

TEST_F(TogetherFixture, TheLeaderboardsTwoRankingsAreInFlightTogether)
{
    SignIn();
    frontend::GetMmrLeaderboardResponse global;
    // Different ranks for the two requests, 40 and 2, so that swapped answers would be noticed.
    global.set_myrank(40);
    frontend::GetMmrLeaderboardResponse friends;
    friends.set_myrank(2);
    // The friends-only request is "08 01", the global one empty: each answers its own.
    server.SetDefault(kRanking, CallScript::Handle(
                                    [this, global, friends](ScriptedCall& call)
                                    {
                                        frontend::GetMmrLeaderboardRequest request;
                                        call.Read(request);
                                        // Both requests have the same path, so two recorded calls
                                        // of it mean that both are in flight.
                                        if (!server.WaitUntil([](const std::vector<RecordedCall>& calls)
                                                              { return CountOf(calls, {kRanking}) >= 2; },
                                                              std::chrono::seconds(20)))
                                        {
                                            return grpc::Status(grpc::StatusCode::ABORTED,
                                                                "not in flight together");
                                        }
                                        call.Write(request.friendsonly() ? friends : global);
                                        return grpc::Status::OK;
                                    }));

    auto both = Platform::WhenAll(client->GetMmrLeaderboard(false), client->GetMmrLeaderboard(true));
    ASSERT_TRUE(StepUntilDone(both));
    ASSERT_TRUE(both.IsCompletedSuccessfully()) << FailureOf(both);
    EXPECT_EQ(std::get<0>(both.GetResult()).first, 40);
    EXPECT_EQ(std::get<1>(both.GetResult()).first, 2);
}

// A cancelled call of each kind while another call is in flight: the cancelled one ends as its member says,
// the server sees the cancellation, and the other completes.
struct CancelRow
{
    const char* name;
    const char* path;
    // Starts the call with the given token. The calls return different types, so each row wraps
    // its own into a Task of bool and one test body can treat them alike.
    std::function<Platform::Task<bool>(FrontendServiceClient&, Platform::CancellationToken)> start;
    bool cancellationFails; // OperationCanceledException; else an empty result
};

// Awaits the call and drops its value. An exception passes through the co_await into the returned
// task, so true stands for success alone. The task is taken by value so that it lives in the
// coroutine's frame while suspended.
template <class T> Platform::Task<bool> Ended(Platform::Task<T> call)
{
    co_await call;
    co_return true;
}

// For calls that return an optional list: false means the call ended normally but without a list,
// which is how these members report a cancellation.
Platform::Task<bool> Saved(Platform::Task<std::optional<std::vector<commons::MapEntry>>> call)
{
    const auto maps = co_await call;
    co_return maps.has_value();
}

class CancelOne : public TogetherFixture, public ::testing::WithParamInterface<CancelRow>
{
};

// One call is held open and then cancelled while a second is in flight. The row says whether the
// first ends in OperationCanceledException or in an empty result; either way the server must see
// the cancellation and the second call must complete.
TEST_P(CancelOne, EndsThatCallOnlyAndTheServerSeesIt)
{
    const CancelRow& row = GetParam();
    SignIn();
    server.SetDefault(row.path, CallScript().WaitForCancel());
    // The other call answers only once the cancelled one has reached the server.
    server.SetDefault(kCommunity,
                      Together({row.path}, 1, Listing<frontend::ListCommunityMapsResponse>("community")));

    // Two sources, so each call has a token of its own and cancelling the first gives the second
    // no signal.
    Platform::CancellationTokenSource source;
    Platform::CancellationTokenSource untouched;
    auto cancelled = row.start(*client, source.Token());
    auto other = client->ListCommunityMaps(untouched.Token());
    // Cancelling waits until the call has reached the server. Cancelled earlier, it might never be
    // recorded, and then the other call's handler, which waits for that path, would run into its
    // time limit and answer ABORTED.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(row.path).empty(); }));
    source.Cancel();
    ASSERT_TRUE(StepUntilDone(cancelled));
    ASSERT_TRUE(StepUntilDone(other));

    if (row.cancellationFails)
    {
        ASSERT_TRUE(cancelled.Exception()) << row.name;
        EXPECT_THROW(std::rethrow_exception(cancelled.Exception()), Platform::OperationCanceledException);
    }
    else
    {
        // The members that do not throw complete successfully, and their wrapped result is false
        // because no list came back.
        ASSERT_TRUE(cancelled.IsCompletedSuccessfully()) << FailureOf(cancelled);
        EXPECT_FALSE(cancelled.GetResult());
    }
    // The client's task can end before the server notices the cancellation, so the flag is waited
    // for instead of being read once. The method is compared too, as the community call is among
    // the recorded ones.
    EXPECT_TRUE(server.WaitUntil(
        [&](const std::vector<RecordedCall>& calls)
        {
            return std::any_of(calls.begin(), calls.end(),
                               [&](const RecordedCall& call)
                               { return call.Method() == row.path && call.Cancelled(); });
        }));
    ASSERT_TRUE(other.IsCompletedSuccessfully()) << FailureOf(other);
    EXPECT_EQ(other.GetResult().at(0).mapname(), "community");
    // Checked on the server as well as on the client: a successful result alone would not show
    // that no cancellation was sent for this call.
    EXPECT_FALSE(server.Calls(kCommunity).at(0).Cancelled());
}

// Saving, submitting and deleting report a cancellation as an empty result, while the other seven
// members throw. ListCommunityMaps has no row because it is the second call in the test: its path
// is scripted after the row's, so a row for it would lose the script that waits for cancellation.
INSTANTIATE_TEST_SUITE_P(
    Members, CancelOne,
    ::testing::Values(CancelRow{"ListMyMaps", kMine,
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.ListMyMaps(t)); },
                                true},
                      CancelRow{"ListFeaturedMaps", kFeatured,
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.ListFeaturedMaps(t)); },
                                true},
                      CancelRow{"Ranking", kRanking,
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.GetMmrLeaderboard(true, t)); },
                                true},
                      CancelRow{"SearchMap", "/frontend.Map/SearchMap",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.SearchMap(frontend::MAP_NAME, "hi", t)); },
                                true},
                      CancelRow{"GetMap", "/frontend.Map/GetMap",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.GetMap("creator-1", "hills", t)); },
                                true},
                      CancelRow{"GetDailyPuzzle", "/frontend.Map/GetDailyPuzzle",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Ended(c.GetDailyPuzzle(t)); },
                                true},
                      CancelRow{"PostSingleModeRecord", "/frontend.Map/PostSingleModeRecord",
                                [](FrontendServiceClient& c, Platform::CancellationToken t) {
                                    return Ended(c.PostSingleModeRecord(MatchType::DailyPuzzle,
                                                                        "Vantrel-daily", -1.0f, "", t));
                                },
                                true},
                      CancelRow{"SaveMap", "/frontend.Map/SaveMap",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Saved(c.SaveMap("hills", "Main", t)); },
                                false},
                      CancelRow{"SubmitMap", "/frontend.Map/SubmitMap",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Saved(c.SubmitMap("hills", t)); },
                                false},
                      CancelRow{"DeleteMap", "/frontend.Map/DeleteMap",
                                [](FrontendServiceClient& c, Platform::CancellationToken t)
                                { return Saved(c.DeleteMap("hills", t)); },
                                false}),
    [](const ::testing::TestParamInfo<CancelRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
