/*
 * Runs whole matches and raises the race result event by hand to check what reaches the peers, the
 * result screens and the record poster. A test starts a match, raises a list of players and steps
 * until a peer's received count, a screen count or the post list moves. The recorders are shared
 * by all peers of the match, so their counts are sums over peers and not values of one peer.
 */
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A host computes no rewards: every player gets zeros; a single-player time attack also posts its time.
class HostRaceResultTest : public MatchFixture
{
protected:
    void Raise(std::vector<PlayerRef> players, bool retire)
    {
        InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultNoDedi,
                                           std::move(players), retire);
    }
    RecordingResultScreens _screens;
    RecordingRecordPoster _poster;
};

TEST_F(HostRaceResultTest, ARetiringPlayerSeesZerosOnItsBottomBarAndTheFullScreenWaitsForTheCutScene)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    const PlayerRef retired = _clients[1]->LocalPlayer();
    // Raised for one client alone. The retire flag brings the bottom bar and leaves the full
    // screen closed.
    Raise({retired}, true);
    ASSERT_GE(StepUntil([&] { return RaceResults(*_clients[1]).ResultsReceived() == 1; }), 0);
    EXPECT_EQ(RaceResults(*_clients[1]).LastOwnResult(), (GameResultResponse{retired, 0, 0, 0, 0, 0, 0}));
    // The list held only the other client, so this peer's own result keeps its empty reference.
    EXPECT_TRUE(RaceResults(*_clients[0]).LastOwnResult().PlayerRef.IsNone()) << "no result of its own";
    EXPECT_EQ(_screens.Count("bottom"), 1);
    Raise(HumanRefs(), false);
    // Two and not one, because the retire result was counted here too although it held no entry
    // for this peer.
    ASSERT_GE(StepUntil([&] { return RaceResults(*_clients[0]).ResultsReceived() == 2; }), 0);
    Step(120);
    EXPECT_EQ(_screens.Count("open"), 0) << "before the game result's cut-scene delay";
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::GameResultEnd);
    // One opening for each of the host and its two clients.
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == 3; }), 0);
    EXPECT_TRUE(_poster.posts.empty()) << "no post outside a single-player time attack";
    // Results arriving after the delay open the screen at once.
    Raise({_server->LocalPlayer()}, false);
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == 4; }, 5), 0);
}

TEST_F(HostRaceResultTest, ASinglePlayerTimeAttackPostsItsTimeAndShowsTheLeaderboard)
{
    StartMatch(GameMode::Single, 0, 0, Data::ModeType::TimeAttack);
    // The room info is changed in a copy and assigned back whole.
    NetworkRoomInfo room = Game(*_server).RoomInfo.Get();
    room.MatchType = MatchType::TimeAttack;
    Game(*_server).RoomInfo = room;
    PlayerManager::Get(_server->LocalPlayer())->SetScore(42.5f);
    Step(2);
    Raise({_server->LocalPlayer()}, false);
    ASSERT_GE(StepUntil([&] { return !_poster.posts.empty(); }), 0);
    EXPECT_EQ(_poster.posts[0].mapKey, "Vantrel-MatchLevel");
    EXPECT_EQ(_poster.posts[0].matchType, "TimeAttack");
    EXPECT_FLOAT_EQ(_poster.posts[0].score, 42.5f);
    EXPECT_EQ(_poster.posts[0].heroId, "1");
    EXPECT_EQ(_screens.Count("leaderboard"), 1);
    EXPECT_EQ(RaceResults(*_server).LastOwnResult().Gold, 0);
}

TEST_F(HostRaceResultTest, AFailedTimeAttackPostStillShowsTheResults)
{
    StartMatch(GameMode::Single, 0, 0, Data::ModeType::TimeAttack);
    _poster.fail = true;
    Raise({_server->LocalPlayer()}, false);
    ASSERT_GE(StepUntil([&] { return RaceResults(*_server).ResultsReceived() == 1; }), 0);
    // The recorder notes the attempt even when it is told to fail, so one post proves it was
    // tried.
    EXPECT_EQ(_poster.posts.size(), 1u);
    EXPECT_EQ(_screens.Count("leaderboard"), 1);
}

} // namespace
} // namespace Vantrel::Engine::Testing
