// The catalogue fetch a shop card starts when its product runs out, over the scripted server: the card's
// delay runs before the call, its refresh after the new products are in the table, and a failing call
// leaves the refresh undone.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/DataManager.h"
#include "definition/common.pb.h"
#include "definition/shop.pb.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Runs UI::ShopUI::SyncCatalogAfterExpire against a scripted catalogue call and watches its two
// callbacks and the product table. A test scripts the answer first, because the fetch belongs to
// the task that SyncCatalogAfterExpire starts, then steps the screen until that task completes.
// CatalogOf builds the scripted products, CatalogCalls tells how many fetches the server has seen,
// and events keeps the callbacks in the order they ran.
class ShopCatalogResync : public LobbyScreenFixture
{
protected:
    // Each id becomes a product that differs from the others only in that id; its sale window
    // spans 86'400 seconds, the same length as its restock duration.
    static frontend::GetCatalogResponse CatalogOf(const std::vector<std::string>& ids)
    {
        frontend::GetCatalogResponse answer;
        for (const std::string& id : ids)
        {
            commons::Product* product = answer.add_products();
            product->set_product_id(id);
            product->set_currency_type("Gold");
            product->set_price(10.0);
            product->add_reward_ids("rw_gold_100");
            product->mutable_start_time()->set_seconds(1'800'000'000);
            product->mutable_end_time()->set_seconds(1'800'000'000 + 86'400);
            product->mutable_restock_duration()->set_seconds(86'400);
        }
        return answer;
    }

    // The count covers the server's whole record, so a test reads it beforehand and asserts on the
    // difference.
    int CatalogCalls() const { return static_cast<int>(server.Calls(kCatalogCall).size()); }

    std::vector<std::string> events;
};

TEST_F(ShopCatalogResync, DelayRunsFirstAndTheRefreshSeesTheNewCatalogue)
{
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogOf({"fresh_a", "fresh_b"})));
    const int before = CatalogCalls();
    // The callbacks log state, not just their turn: "delay:0" means no fetch had been recorded
    // yet, and "refresh:2" that fresh_a and fresh_b were already in the table.
    Platform::Task<void> resync = UI::ShopUI::SyncCatalogAfterExpire(
        [&] { events.push_back("delay:" + std::to_string(CatalogCalls() - before)); },
        [&] {
            events.push_back("refresh:" +
                             std::to_string(Engine::Data::DataManager::Instance().Products().Count()));
        });
    // Checked before any step, so the delay has to run inside the call itself and the refresh must
    // still be outstanding.
    EXPECT_EQ(events, std::vector<std::string>{"delay:0"}) << "the delay runs at once, before the call";
    ASSERT_TRUE(StepUntilTrue([&] { return resync.IsCompleted(); }));
    EXPECT_TRUE(resync.IsCompletedSuccessfully());
    EXPECT_EQ(events, (std::vector<std::string>{"delay:0", "refresh:2"}));
    EXPECT_EQ(CatalogCalls() - before, 1);
    EXPECT_TRUE(Engine::Data::DataManager::Instance().Products().ContainsKey("fresh_a"));
}

TEST_F(ShopCatalogResync, AFailingCallFailsTheTaskAndSkipsTheRefresh)
{
    server.SetDefault(kCatalogCall, CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    int delays = 0;
    int refreshes = 0;
    Platform::Task<void> resync = UI::ShopUI::SyncCatalogAfterExpire([&] { ++delays; }, [&] { ++refreshes; });
    // A failed task also counts as completed, so this wait ends either way and the fault is
    // checked separately.
    ASSERT_TRUE(StepUntilTrue([&] { return resync.IsCompleted(); }));
    EXPECT_TRUE(resync.IsFaulted());
    EXPECT_EQ(delays, 1);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ShopCatalogResync, WithoutActionsOnlyFetches)
{
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogOf({"only"})));
    const int before = CatalogCalls();
    // With both actions empty, the sync must skip them and still fetch.
    Platform::Task<void> resync = UI::ShopUI::SyncCatalogAfterExpire({}, {});
    ASSERT_TRUE(StepUntilTrue([&] { return resync.IsCompleted(); }));
    EXPECT_TRUE(resync.IsCompletedSuccessfully());
    EXPECT_EQ(CatalogCalls() - before, 1);
    // Comparing the whole key list also catches products of an earlier catalogue that stayed in
    // the table.
    EXPECT_EQ(Engine::Data::DataManager::Instance().Products().Keys(), std::vector<std::string>{"only"});
}

} // namespace
} // namespace Vantrel::Testing
