// Touching a rank leaderboard row: the player looked up over gRPC on the scripted server on 127.0.0.1 and
// the detail view's event made from the answer.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/DataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "ui/lobby/RankLeaderboardEvent.h"
#include "ui/lobby/RankLeaderboardRunnerLookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::RankLeaderboardEvent;
using UI::Lobby::RankLeaderboardRunnerLookup;

// The full gRPC method path. It serves both to script the server's answer and to find the calls
// that reached it.
constexpr const char* kRankLookupCall = "/frontend.UserData/LookupUser";

// Builds one counted record. Keys and values are parallel lists, value i belonging to key i, so
// each pair must be added together: RankMatches(4, 2, 1) gives the keys hero and game mode with
// the values 2 and 1. An absent hero or mode leaves its pair out entirely.
commons::MissionRecord RankMatches(int value, std::optional<int> hero, std::optional<int> mode)
{
    commons::MissionRecord record;
    record.set_mergetype(commons::Mission_Merge_Type_Total);
    record.set_measuretype(commons::Mission_Measure_Type_Count);
    record.set_measurevalue(value);
    if (hero)
    {
        record.add_propertykeys(commons::Mission_Property_Type_Hero);
        record.add_propertyvalues(*hero);
    }
    if (mode)
    {
        record.add_propertykeys(commons::Mission_Property_Type_GameMode);
        record.add_propertyvalues(*mode);
    }
    return record;
}

// Lifetime records: the match counts in one list, and the wins.
commons::GamePlayData RankLifetime(const std::vector<commons::MissionRecord>& matches, int wins)
{
    commons::GamePlayData merged;
    // The same parallel layout holds here: the first value list belongs to the match count and the
    // second to the wins, so each add_keys must be followed by its own add_values.
    merged.add_keys(commons::Mission_Type_MatchCount);
    auto* list = merged.add_values();
    for (const auto& record : matches)
    {
        *list->add_records() = record;
    }
    merged.add_keys(commons::Mission_Type_GameWin);
    *merged.add_values()->add_records() = RankMatches(wins, std::nullopt, std::nullopt);
    return merged;
}

// The result is a hero id, or 0 when no listed hero has a match in game mode 1. In
// OtherModesDoNotCount hero 2 has 50 matches in mode 2, yet hero 1 wins with 3 in mode 1.
TEST(RankLeaderboardMostPlayed, TheHeroWithMostGameModeOneMatchesAndTheLaterOneOnATie)
{
    struct Case
    {
        const char* name;
        std::vector<commons::MissionRecord> matches;
        int expected;
    };
    // Hero 99 is not in this list, so its 10 matches lose to the single match of hero 1.
    const std::vector<int> heroes = {1, 2, 3};
    const Case cases[] = {
        {"Single", {RankMatches(4, 2, 1)}, 2},
        {"MostWins", {RankMatches(4, 1, 1), RankMatches(9, 3, 1), RankMatches(5, 2, 1)}, 3},
        {"TieGoesToTheLaterHero", {RankMatches(6, 1, 1), RankMatches(6, 2, 1)}, 2},
        {"OtherModesDoNotCount", {RankMatches(3, 1, 1), RankMatches(50, 2, 2)}, 1},
        {"NoGameModeOneMatches", {RankMatches(50, 2, 2), RankMatches(7, std::nullopt, std::nullopt)}, 0},
        {"ZeroIsNotPlayed", {RankMatches(0, 3, 1)}, 0},
        {"HeroesOutsideTheTableAreNotShown", {RankMatches(10, 99, 1), RankMatches(1, 1, 1)}, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RankLeaderboardRunnerLookup::MostPlayedHero(RankLifetime(c.matches, 0), heroes), c.expected)
            << c.name;
    }
}

// Records copies of the events for as long as it lives. Registration is tied to its lifetime, so
// the bus never keeps a listener that has been destroyed.
class RankRunnerEvents final : public Platform::EventListener<RankLeaderboardEvent>
{
public:
    RankRunnerEvents() { Platform::EventBus::Register<RankLeaderboardEvent>(*this); }
    ~RankRunnerEvents() override { Platform::EventBus::Unregister<RankLeaderboardEvent>(*this); }
    void OnEvent(const RankLeaderboardEvent& e) override { seen.push_back(e); }
    std::vector<RankLeaderboardEvent> seen;
};

class RankLeaderboardLookupTest : public LobbyScreenFixture
{
protected:
    void SetUp() override { EnterLobby(); }

    // Runs one look-up to its end by stepping the lobby until the task completes. Success and
    // failure both have to end in a task that is not faulted.
    void Show(const std::string& userId)
    {
        Platform::Task<void> shown = RankLeaderboardRunnerLookup::ShowRunner(userId);
        ASSERT_TRUE(StepUntilTrue([&] { return shown.IsCompleted(); }));
        EXPECT_FALSE(shown.IsFaulted()) << "a failed look-up is logged, not raised";
    }

    // Built before SetUp runs, so it already listens while the lobby opens. The exact counts below
    // therefore also show that opening the lobby raises no such event.
    RankRunnerEvents events;
};

TEST_F(RankLeaderboardLookupTest, ATouchedRowsPlayerIsLookedUpAndShownWithDeckRecordsAndHero)
{
    const std::vector<int> heroes = Engine::Data::DataManager::Instance().Heroes().Keys();
    // Two different heroes are needed to make the tie for the most played one.
    ASSERT_GE(heroes.size(), 2u);
    frontend::LookupUserResponse answer;
    answer.set_userid("user-7");
    answer.set_runnertag("Ann#77");
    answer.set_topmmr(1234.0f);
    answer.mutable_hero()->set_heroid(std::to_string(heroes[0]));
    // The skin id travels as text, and this one cannot be read as a number. The look-up has to go
    // on with skin 0 and still show the player.
    answer.mutable_hero()->set_selectedskinid("not a number");
    // The ids 11, 13, 12 are deliberately not sorted, so the checks on entries 1 and 2 show that
    // the deck keeps the order sent.
    for (const auto& [id, level] : std::vector<std::pair<int, int>>{{11, 3}, {13, 1}, {12, 5}})
    {
        commons::DeckItemEntry& card = *answer.add_deckitems();
        card.set_deckitemid(id);
        card.set_level(level);
        card.set_count(9);
    }
    *answer.mutable_lifetimeplaydata() = RankLifetime(
        {RankMatches(5, heroes[0], 1), RankMatches(5, heroes[1], 1), RankMatches(2, heroes[0], 2)}, 4);
    server.SetDefault(kRankLookupCall, CallScript().Answer(answer));

    Show("user-7");
    const auto calls = server.Calls(kRankLookupCall);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Request<frontend::LookupUserRequest>().userid(), "user-7");
    ASSERT_EQ(events.seen.size(), 1u);
    const RankLeaderboardEvent& shown = events.seen[0];
    EXPECT_EQ(shown.EventType, RankLeaderboardEvent::E::ChangeRunner);
    EXPECT_EQ(shown.HeroId, heroes[0]);
    EXPECT_EQ(shown.SkinId, 0) << "a skin id that does not read";
    EXPECT_EQ(shown.NickName, "Ann#77");
    // Compared through the same conversion the account uses, so the check does not depend on the
    // trophy scale.
    EXPECT_EQ(shown.TopMmr, Engine::UserData::MmrToTrophies(1234.0f));
    EXPECT_EQ(shown.WinCount, 4);
    // The three match records add up: 5 + 5 + 2 = 12.
    EXPECT_EQ(shown.MatchCount, 12) << "every match, whatever its mode";
    // Both heroes have 5 matches in mode 1. Were the 2 matches in mode 2 counted, heroes[0] would
    // lead with 7 and the tie would be gone.
    EXPECT_EQ(shown.MostPlayedHeroId, heroes[1]) << "equal game-mode-1 counts: the later hero";
    ASSERT_EQ(shown.DeckItemIds.size(), 3u);
    EXPECT_EQ(shown.DeckItemIds[1].ItemId, 13);
    EXPECT_EQ(shown.DeckItemIds[1].Level, 1);
    EXPECT_EQ(shown.DeckItemIds[2].ItemId, 12);
    EXPECT_EQ(shown.DeckItemIds[2].Level, 5);
}

TEST_F(RankLeaderboardLookupTest, AFailedLookUpChangesNothing)
{
    // The server refuses the call. The failure must end in the log without an event, so the detail
    // view is never told to change.
    server.SetDefault(kRankLookupCall, CallScript().Fail(grpc::StatusCode::NOT_FOUND, "no such user"));
    Show("user-8");
    EXPECT_TRUE(events.seen.empty());
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "Lookup failed"));
}

} // namespace
} // namespace Vantrel::Testing
