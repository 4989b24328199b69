// The lobby's box-ticket counter made from its shipped prefab in the lobby, against a fixed UTC clock and the
// scripted server: below the refill count it counts down to the next ticket and, once that time has passed,
// makes exactly one Sync; at the refill count it neither counts nor syncs.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "framework/tools/TimeUtils.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/rewards/BoxTicketUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Rewards::BoxTicketUI;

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
        // The backend's answer to the widget's Sync: the refill count reached.
        frontend::SyncResponse refilled;
        *refilled.mutable_userstate() = UserStateSamples::Accepted();
        refilled.mutable_userstate()->mutable_userdata()->set_boxticket(3);
        server.SetDefault(kSyncCall, CallScript().Answer(refilled));
    }
    void TearDown() override
    {
        widgets.reset();
        LobbyScreenFixture::TearDown();
    }

    void SetTickets(int tickets, std::chrono::seconds refillFromNow)
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        auto account = std::make_shared<Engine::UserData>(accounts->UserData());
        account->SetBoxTicket(tickets);
        account->BoxTicketStockRefillTime =
            std::chrono::time_point_cast<Engine::DateTimeTicks>(now + refillFromNow);
        accounts->SetUserData(account);
    }
    BoxTicketUI& MakeWidget()
    {
        Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("Widgets");
        Platform::GameObject* made =
            Platform::PrefabRegistry::Instantiate("ui/rewards/BoxTicketUI", &canvas.transform());
        if (made == nullptr || made->GetComponent<BoxTicketUI>() == nullptr)
        {
            throw std::runtime_error("no box-ticket prefab");
        }
        made->SetName("BoxTicketUI");
        made->GetComponent<BoxTicketUI>()->SetUtcClock([this] { return now; });
        widgets = std::make_unique<WidgetDriver>(engine, canvas.transform(), [this] { Step(); });
        return *made->GetComponent<BoxTicketUI>();
    }
    std::size_t Syncs() const { return server.Calls(kSyncCall).size(); }

    BoxTicketUI::Clock::time_point now = BoxTicketUI::Clock::time_point(std::chrono::hours(24 * 365 * 55));
    std::unique_ptr<WidgetDriver> widgets;
};

TEST_F(BoxTicketWidget, ThePassedRefillTimeMakesExactlyOneSync)
{
    SetTickets(2, -10s);
    const std::size_t before = Syncs();
    BoxTicketUI& widget = MakeWidget();
    ASSERT_EQ(widget.RefillCount(), 0) << "not started yet";
    ASSERT_TRUE(StepUntilTrue([&] { return Syncs() > before; }));
    Step(120);
    EXPECT_EQ(Syncs(), before + 1);
    EXPECT_EQ(widget.RefillCount(), 3);
    // The synced account holds three tickets: the count shows them and the timer hides.
    EXPECT_EQ(widgets->Text("BoxTicketUI/Count"), "3");
    EXPECT_FALSE(widgets->Find("BoxTicketUI/Refill").ActiveSelf());
    EXPECT_EQ(widgets->Text("BoxTicketUI/Title"),
              Engine::Data::LocalizationManager::Instance().Get("lobby_box_ticket"));
}

TEST_F(BoxTicketWidget, BelowTheRefillCountItCountsDownAndAtItItNeitherCountsNorSyncs)
{
    struct Case
    {
        std::string label;
        int tickets;
        std::chrono::seconds refillFromNow;
        std::string refillText;
    };
    const std::vector<Case> cases{
        {"one ticket, the next in 2 h 5 min", 1, 2h + 5min,
         Tools::TimeUtils::TimeToStringDHMHideZero(
             std::chrono::duration_cast<BoxTicketUI::Clock::duration>(2h + 5min))},
        {"the refill count, the time passed", 3, -10s, ""},
    };
    for (const Case& c : cases)
    {
        SetTickets(c.tickets, c.refillFromNow);
        const std::size_t before = Syncs();
        MakeWidget();
        Step(60);
        EXPECT_EQ(Syncs(), before) << c.label;
        EXPECT_EQ(widgets->Text("BoxTicketUI/Count"), std::to_string(c.tickets)) << c.label;
        EXPECT_EQ(widgets->Text("BoxTicketUI/Refill/Time"), c.refillText) << c.label;
        widgets.reset();
    }
}

} // namespace
} // namespace Vantrel::Testing
