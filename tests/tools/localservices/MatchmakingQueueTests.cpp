/*
 * Walks a matchmaking queue through its cycle: tickets enter with Enqueue, Form turns them into
 * matches, and MatchOf tells which match a ticket got. Matches are then started, expired or
 * released by session. The queue takes its time from the fixture's clock, so a wait passes when a
 * test moves _now, not by sleeping.
 */
#include "tools/localservices/MatchmakingQueue.h"

#include <gtest/gtest.h>

namespace Vantrel::LocalServices
{
namespace
{

std::vector<commons::MatchParticipant> QueuedPlayers(std::initializer_list<const char*> uids)
{
    std::vector<commons::MatchParticipant> players;
    for (const char* uid : uids)
    {
        players.emplace_back().set_uid(uid);
    }
    return players;
}

class MatchmakingQueueFixture : public ::testing::Test
{
protected:
    // Sets a bot wait of 2 s and a start wait of 10 s. The tests step the clock against these
    // limits, so a change here moves their numbers too.
    MatchmakingQueue::Options Seats(int seats)
    {
        MatchmakingQueue::Options options;
        options.seats = seats;
        options.botWait = std::chrono::seconds(2);
        options.startWait = std::chrono::seconds(10);
        return options;
    }

    std::chrono::steady_clock::time_point _now{std::chrono::hours(1)};
    // Reads _now through this at each call, so a queue that is already built sees the moved time.
    MatchmakingQueue::Clock _clock = [this] { return _now; };
};

TEST_F(MatchmakingQueueFixture, AFullMatchFormsAtOnceAndALoneTicketWaitsForBots)
{
    MatchmakingQueue queue(Seats(3), _clock);
    const auto party = queue.Enqueue(QueuedPlayers({"a", "b"}));
    EXPECT_TRUE(queue.Form().empty());
    const auto solo = queue.Enqueue(QueuedPlayers({"c"}));
    const auto formed = queue.Form();
    ASSERT_EQ(formed.size(), 1u);
    EXPECT_EQ(formed[0].players.size(), 3u);
    EXPECT_EQ(formed[0].bots, 0);
    // Equal pointers: both tickets resolve to the same match object.
    EXPECT_EQ(queue.MatchOf(party), queue.MatchOf(solo));
    EXPECT_EQ(queue.MatchOf(party)->session, formed[0].session);

    const auto late = queue.Enqueue(QueuedPlayers({"d"}));
    // One millisecond short of the bot wait. The next step makes it exactly 2000 ms, so the limit
    // itself already counts as waited.
    _now += std::chrono::milliseconds(1999);
    EXPECT_TRUE(queue.Form().empty());
    _now += std::chrono::milliseconds(1);
    const auto withBots = queue.Form();
    ASSERT_EQ(withBots.size(), 1u);
    // Three seats less one player leaves two for bots.
    EXPECT_EQ(withBots[0].bots, 2);
    EXPECT_NE(withBots[0].session, formed[0].session);
    EXPECT_EQ(queue.MatchOf(late)->session, withBots[0].session);
}

TEST_F(MatchmakingQueueFixture, APartyIsNeverSplitAndALaterTicketThatFitsGoesFirst)
{
    MatchmakingQueue queue(Seats(4), _clock);
    const auto three = queue.Enqueue(QueuedPlayers({"a", "b", "c"}));
    const auto two = queue.Enqueue(QueuedPlayers({"d", "e"}));
    const auto one = queue.Enqueue(QueuedPlayers({"f"}));
    const auto formed = queue.Form();
    // Three and two make five, too many for four seats, so the pair is passed over; three and one
    // fill the match. The pair keeps waiting as one ticket.
    ASSERT_EQ(formed.size(), 1u);
    EXPECT_EQ(queue.MatchOf(three)->session, formed[0].session);
    EXPECT_EQ(queue.MatchOf(one)->session, formed[0].session);
    EXPECT_EQ(queue.MatchOf(two), nullptr);
    EXPECT_EQ(queue.Waiting(), 1u);
    EXPECT_THROW(queue.Enqueue(QueuedPlayers({"1", "2", "3", "4", "5"})), std::invalid_argument);
    EXPECT_THROW(queue.Enqueue({}), std::invalid_argument);
}

TEST_F(MatchmakingQueueFixture, ACancelledTicketLeavesTheQueue)
{
    MatchmakingQueue queue(Seats(2), _clock);
    const auto gone = queue.Enqueue(QueuedPlayers({"a"}));
    queue.Cancel(gone);
    const auto stays = queue.Enqueue(QueuedPlayers({"b"}));
    // Had the cancelled ticket still counted, "a" and "b" would have filled both seats here.
    EXPECT_TRUE(queue.Form().empty());
    _now += std::chrono::seconds(3);
    const auto formed = queue.Form();
    ASSERT_EQ(formed.size(), 1u);
    ASSERT_EQ(formed[0].players.size(), 1u);
    EXPECT_EQ(formed[0].players[0].uid(), "b");
    EXPECT_NE(queue.MatchOf(stays), nullptr);
    EXPECT_EQ(queue.MatchOf(gone), nullptr);
}

TEST_F(MatchmakingQueueFixture, AMatchWhoseServerNeverCallsInExpiresAndAStartedOneStays)
{
    MatchmakingQueue queue(Seats(1), _clock);
    const auto first = queue.Enqueue(QueuedPlayers({"a"}));
    const auto second = queue.Enqueue(QueuedPlayers({"b"}));
    const auto formed = queue.Form();
    // With one seat each ticket becomes its own match, in the order of queueing.
    ASSERT_EQ(formed.size(), 2u);
    // Must come before the clock moves: being started is what keeps this match out of Expire.
    ASSERT_NE(queue.Start(formed[1].session), nullptr);
    EXPECT_EQ(queue.Start("no-such-session"), nullptr);
    _now += std::chrono::seconds(10);
    EXPECT_EQ(queue.Expire(), (std::vector<std::string>{formed[0].session}));
    EXPECT_EQ(queue.MatchOf(first), nullptr);
    EXPECT_TRUE(queue.IsStarted(formed[1].session));
    // Release forgets a match even after its start.
    queue.Release(formed[1].session);
    EXPECT_EQ(queue.MatchOf(second), nullptr);
    EXPECT_FALSE(queue.IsStarted(formed[1].session));
}

} // namespace
} // namespace Vantrel::LocalServices
