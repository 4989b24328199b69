// Whether the match's loot box may be claimed, on the match fixture: the host's own player through
// matchmaking or not (the fixture's participant told so), the main mode or time attack, tickets in stock or
// the refill time passed, against a fixed UTC clock.

#include "tests/support/match/MatchFixture.h"

#include "backend/account/UserDataManager.h"
#include "framework/core/IPlayerManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/PlayerManager.h"
#include "tests/support/match/MatchParticipant.h"
#include "ui/rewards/LootBoxClaimableChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Rewards::LootBoxClaimableChecker;

// The checker is a shared instance, so the fixture steers it from outside: through its clock,
// through the account in the UserDataManager and through the player set as local.
class BoxTicketAvailability : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        _accounts = std::make_unique<UserDataManager>();
        // The clock reads _now at each call through the captured fixture, so it must be replaced
        // before this object goes away.
        LootBoxClaimableChecker::Instance().SetUtcClock([this] { return _now; });
    }
    void TearDown() override
    {
        // The checker outlives the fixture. Left in place, the test clock would hold a dangling
        // pointer and later tests would read through it.
        LootBoxClaimableChecker::Instance().SetUtcClock([] { return LootBoxClaimableChecker::Clock::now(); });
        _accounts.reset();
        MatchFixture::TearDown();
    }

    // Replaces the whole account, so nothing carries over from an earlier case. A negative offset
    // puts the refill time in the past.
    void SetAccount(int tickets, std::chrono::seconds refillFromNow)
    {
        auto account = std::make_shared<UserData>();
        account->SetBoxTicket(tickets);
        account->BoxTicketStockRefillTime = std::chrono::time_point_cast<DateTimeTicks>(_now + refillFromNow);
        _accounts->SetUserData(account);
    }
    // The host's own participant made the local player, through matchmaking or not.
    void SetLocalPlayer(bool matchmaking)
    {
        MatchParticipant* own = nullptr;
        for (Platform::Net::NetworkRunner* runner : Peers())
        {
            if (runner->Mode() == GameMode::Host)
            {
                own = dynamic_cast<MatchParticipant*>(PlayerManager::GetTotalPlayer(runner->LocalPlayer()));
            }
        }
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        // Throws so that a broken setup ends the test, where going on could make the cases that
        // expect false pass for the wrong reason.
        if (own == nullptr || players == nullptr)
        {
            throw std::runtime_error("the host has no participant");
        }
        own->SetMatchmaking(matchmaking);
        players->SetLocal(own);
    }
    bool Available() const { return LootBoxClaimableChecker::Instance().IsBoxTicketAvailable(); }

    // A fixed moment keeps the results independent of the machine's time. Its value does not
    // matter, as the refill times are set relative to it.
    LootBoxClaimableChecker::Clock::time_point _now =
        LootBoxClaimableChecker::Clock::time_point(std::chrono::hours(24 * 365 * 55));
    std::unique_ptr<UserDataManager> _accounts;
};

TEST_F(BoxTicketAvailability, AMatchmadeMainRaceNeedsATicketOrAPassedRefillTime)
{
    // The account alone would qualify with a ticket in stock, so the refusal comes from there
    // being no match.
    SetAccount(1, 1h);
    EXPECT_FALSE(Available()) << "no match world";
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    struct Case
    {
        std::string label;
        bool matchmaking;
        int tickets;
        std::chrono::seconds refillFromNow;
        bool available;
    };
    // A refill due exactly now counts as passed. The last case has both tickets and a passed
    // refill, so only the missing matchmaking refuses it.
    const std::vector<Case> cases{
        {"no ticket, refill passed 10 s ago", true, 0, -10s, true},
        {"no ticket, refill due now", true, 0, 0s, true},
        {"a ticket in stock", true, 2, 1h, true},
        {"no ticket, refill to come", true, 0, 1h, false},
        {"a hosted race not from matchmaking", false, 2, -10s, false},
    };
    for (const Case& c : cases)
    {
        SetLocalPlayer(c.matchmaking);
        SetAccount(c.tickets, c.refillFromNow);
        EXPECT_EQ(Available(), c.available) << c.label;
    }
}

TEST_F(BoxTicketAvailability, ATimeAttackRaceNeverOffersTheBox)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    SetLocalPlayer(true);
    // Matchmaking, tickets and refill time all speak for the box, which leaves the mode as the one
    // reason to refuse.
    SetAccount(3, -10s);
    EXPECT_FALSE(Available());
}

} // namespace
} // namespace Vantrel::Engine::Testing
