// The lobby hub's own box-ticket counter, the one the player sees, against the fixture's UTC clock and the
// scripted server: below the refill count it counts down to the next ticket and, once that time has passed,
// makes exactly one Sync; at the refill count it neither counts nor syncs; a backend that keeps answering a
// passed refill time is asked again only after a wait that doubles, and a failed Sync waits a day. Its button
// leads to the shop's box-ticket section.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "definition/shop.pb.h"
#include "framework/tools/TimeUtils.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/rewards/BoxTicketUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Rewards::BoxTicketUI;

const std::string kWidget = "Bottom/LobbyUI/BoxTicket";

class BoxTicketWidget : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        // The hub's daily puzzle check of the load syncs the account too: the widget's syncs are counted and
        // answered after it.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        SyncAccount();
        widget = &Screens().Get<BoxTicketUI>(kWidget);
        widget->SetUtcClock([this] { return now; });
        // The backend's answer to the widget's Sync: the refill count reached.
        server.SetDefault(kSyncCall, CallScript().Answer(Account(3, 24h)));
    }

    // The account as the backend sends it, with the tickets held and the next refill that far from now.
    frontend::SyncResponse Account(int tickets, std::chrono::seconds refillFromNow) const
    {
        frontend::SyncResponse answer;
        *answer.mutable_userstate() = UserStateSamples::Accepted();
        answer.mutable_userstate()->mutable_userdata()->set_boxticket(tickets);
        answer.mutable_userstate()->mutable_boxticketstockrefilltime()->set_seconds(
            std::chrono::duration_cast<std::chrono::seconds>((now + refillFromNow).time_since_epoch())
                .count());
        return answer;
    }
    // The account synced with the tickets and the refill time (the widget redraws from the sync's event).
    void SyncWith(int tickets, std::chrono::seconds refillFromNow)
    {
        server.Enqueue(kSyncCall, CallScript().Answer(Account(tickets, refillFromNow)));
        SyncAccount();
    }
    std::size_t Syncs() const { return server.Calls(kSyncCall).size(); }
    bool SyncsSettleAt(std::size_t count)
    {
        return StepUntilTrue([&] { return Syncs() >= count && !widget->Resyncing(); }) && Syncs() == count;
    }

    BoxTicketUI::Clock::time_point now = BoxTicketUI::Clock::time_point(std::chrono::hours(24 * 365 * 55));
    BoxTicketUI* widget = nullptr;
};

TEST_F(BoxTicketWidget, ThePassedRefillTimeMakesExactlyOneSync)
{
    ASSERT_EQ(widget->RefillCount(), 3) << "the configured refill count";
    SyncWith(2, -10s);
    const std::size_t before = Syncs();
    ASSERT_TRUE(SyncsSettleAt(before + 1));
    Step(120);
    EXPECT_EQ(Syncs(), before + 1);
    // The synced account holds three tickets: the count shows them and the timer hides.
    EXPECT_EQ(Screens().Text(kWidget + "/Count"), "3");
    EXPECT_FALSE(Screens().Find(kWidget + "/Refill").ActiveSelf());
    EXPECT_EQ(Screens().Text(kWidget + "/Title"),
              Engine::Data::LocalizationManager::Instance().Get("lobby_box_ticket"));
}

TEST_F(BoxTicketWidget, BelowTheRefillCountItCountsDownAndAtItItNeitherCountsNorSyncs)
{
    struct Case
    {
        std::string label;
        int tickets;
        std::chrono::seconds refillFromNow;
        bool timerShown;
        std::string refillText;
    };
    const std::vector<Case> cases{
        {"one ticket, the next in 2 h 5 min", 1, 2h + 5min, true,
         Tools::TimeUtils::TimeToStringDHMHideZero(
             std::chrono::duration_cast<BoxTicketUI::Clock::duration>(2h + 5min))},
        {"the refill count, the time passed", 3, -10s, false, ""},
        {"none, the next in 40 s", 0, 40s, true,
         Tools::TimeUtils::TimeToStringDHMHideZero(
             std::chrono::duration_cast<BoxTicketUI::Clock::duration>(40s))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        SyncWith(c.tickets, c.refillFromNow);
        const std::size_t before = Syncs();
        Step(60);
        EXPECT_EQ(Syncs(), before);
        EXPECT_EQ(Screens().Text(kWidget + "/Count"), std::to_string(c.tickets));
        EXPECT_EQ(Screens().Find(kWidget + "/Refill").ActiveSelf(), c.timerShown);
        if (c.timerShown)
        {
            EXPECT_EQ(Screens().Text(kWidget + "/Refill/Time"), c.refillText);
        }
    }
}

TEST_F(BoxTicketWidget, ABackendThatKeepsAnsweringAPassedRefillTimeIsAskedAgainOnlyAfterAWaitThatDoubles)
{
    server.SetDefault(kSyncCall, CallScript().Answer(Account(2, -10s)));
    SyncWith(2, -10s);
    const std::size_t before = Syncs();
    ASSERT_TRUE(SyncsSettleAt(before + 1));
    Step(120);
    EXPECT_EQ(Syncs(), before + 1) << "no Sync before the first wait of 30 s";
    now += 29s;
    Step(10);
    EXPECT_EQ(Syncs(), before + 1);
    now += 2s;
    ASSERT_TRUE(SyncsSettleAt(before + 2)) << "the second Sync after 30 s";
    now += 59s;
    Step(10);
    EXPECT_EQ(Syncs(), before + 2) << "the next wait is 60 s";
    now += 2s;
    EXPECT_TRUE(SyncsSettleAt(before + 3));
}

TEST_F(BoxTicketWidget, AFailedSyncIsTriedAgainADayLater)
{
    server.SetDefault(kSyncCall, CallScript().Fail(grpc::StatusCode::RESOURCE_EXHAUSTED, "backend busy"));
    SyncWith(2, -10s);
    const std::size_t before = Syncs();
    ASSERT_TRUE(SyncsSettleAt(before + 1));
    now += 10min;
    Step(60);
    EXPECT_EQ(Syncs(), before + 1) << "the local refill time moved a day ahead";
    now += 24h;
    EXPECT_TRUE(SyncsSettleAt(before + 2));
}

// The hub with a shop whose layout holds the loot boxes and then the box tickets.
class BoxTicketShopJump : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        frontend::GetLayoutResponse layout;
        for (const auto& [category, product] :
             {std::pair{"LootBox", "box_common"}, std::pair{"BoxTicket", "box_ticket_3"}})
        {
            frontend::LayoutComponents* section = layout.mutable_layout()->add_components();
            section->set_category(category);
            section->add_components()->set_productid(product);
        }
        server.SetDefault(kLayoutCall, CallScript().Answer(layout));
        SyncAccount();
        EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    }
    float SlotX(const std::string& name)
    {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(
            &Screens().Find("Center/ShopUI/Viewport/Panel/" + name).transform());
        return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
    }
};

TEST_F(BoxTicketShopJump, TheTicketButtonOpensTheShopOnItsBoxTicketSection)
{
    ASSERT_FALSE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    Screens().Click(kWidget);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::ShopUI>(); }));
    Step(2);
    UI::ShopUI& shop = *ScreenManager().GetUI<UI::ShopUI>();
    const float tickets = SlotX("BoxTicketSlot");
    ASSERT_NE(tickets, SlotX("LootBoxSlot")) << "the sections stand side by side";
    EXPECT_FLOAT_EQ(shop.Panel()->AnchoredPosition().x, -tickets);
}

} // namespace
} // namespace Vantrel::Testing
