/*
 * Runs whole purchase flows against a scripted server and compares what the screens showed, which
 * calls went out and what was logged. A test scripts the answers, starts a flow as a task, steps
 * it until it is done, then reads the recorded screen lines and the server's calls. The installed
 * shelf lacks "fresh" while the default catalogue answer has it, so its presence in the product
 * table shows that the refresh came through. Table rows cover a single purchase; the tests after
 * them cover overlapping flows and a null product.
 */
#include "ShopFixture.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;

// The catalogue the flows start with, and the one the backend answers afterwards (with "fresh" added).
std::vector<commons::Product> Shelf()
{
    // Through the fixture's tables "box" leads to a loot box with a tier, "gold" to plain gold,
    // "untiered" to a loot box without a tier row and "lost" to a reward whose content is absent.
    // "cash" has the reward and name of "gold" but another currency.
    return {ShopSamples::Product("box", "reward-box", "shop_box_name"),
            ShopSamples::Product("gold", "reward-gold", "shop_gold_name"),
            ShopSamples::Product("untiered", "reward-untiered", "shop_box_name"),
            ShopSamples::Product("lost", "reward-lost", "shop_gold_name"),
            ShopSamples::Product("cash", "reward-gold", "shop_gold_name", "Cash")};
}

std::vector<commons::Product> RestockedShelf()
{
    auto shelf = Shelf();
    shelf.push_back(ShopSamples::Product("fresh"));
    return shelf;
}

class PurchaseFlow : public ShopFixture
{
protected:
    PurchaseFlow()
    {
        SignIn();
        Install(Shelf());
        server.SetDefault(kCatalogPath, ShopSamples::CatalogAnswer(RestockedShelf()));
    }

    // A callback that writes, when the screen is called back, whether the catalogue had been fetched again.
    IAPManager::AfterPurchase CallBack(const std::string& screen)
    {
        // The screen's name is captured by value because the flow calls back after the caller's
        // string may be gone. The product table is read at that moment, not when the callback is
        // made.
        return [this, screen]
        {
            const bool restocked = Data::DataManager::Instance().Products().ContainsKey("fresh");
            screens.shown.push_back(screen + " called back, " + (restocked ? "restocked" : "not restocked"));
        };
    }

    std::vector<std::string> CallPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& call : server.Calls())
        {
            paths.push_back(call.Method());
        }
        return paths;
    }
};

// ---- one purchase ----------------------------------------------------------------------------------------

enum class Backend
{
    Sells,        // the purchase answers with two rewards, the catalogue with the restocked shelf
    Refuses,      // the purchase fails
    LosesCatalog, // the purchase answers, the catalogue fetch fails
};

struct FlowRow
{
    const char* name;
    const char* productId;
    Backend backend;
    std::vector<std::string> shown;
    std::vector<std::string> calls;
    const char* errorLine; // a line of the tagged logger's "SyncPurchase", or null
};

// GoogleTest finds this overload by the row's type and prints the name when a row fails.
void PrintTo(const FlowRow& row, std::ostream* os)
{
    *os << row.name;
}

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second test base.
class PurchaseFlowOutcome : public PurchaseFlow, public ::testing::WithParamInterface<FlowRow>
{
};

TEST_P(PurchaseFlowOutcome, ShowsTheRewardsRefreshesTheCatalogueAndCallsTheScreenBack)
{
    const FlowRow& row = GetParam();
    switch (row.backend)
    {
    case Backend::Sells:
        server.SetDefault(kPurchasePath, CallScript().Answer(ShopSamples::PurchaseAnswer(
                                             {ShopSamples::Entry("5001", 1), ShopSamples::Entry("1", 300)})));
        break;
    case Backend::Refuses:
        server.SetDefault(kPurchasePath, CallScript().ReadAll().Fail(grpc::StatusCode::FAILED_PRECONDITION,
                                                                     "not enough gems"));
        break;
    case Backend::LosesCatalog:
        server.SetDefault(kPurchasePath, CallScript().Answer(ShopSamples::PurchaseAnswer(
                                             {ShopSamples::Entry("5001", 1), ShopSamples::Entry("1", 300)})));
        // Replaces the restocked answer that the fixture's constructor set as the default for this
        // path.
        server.SetDefault(kCatalogPath, CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "no shelf"));
        break;
    }

    Platform::Task<void> flow = IAPManager::Instance().PurchaseProduct(row.productId, CallBack("shop"));
    ASSERT_TRUE(StepUntilDone(flow));
    // Refused purchases and failed refreshes must end in a popup inside the flow; none of the rows
    // lets an exception out.
    EXPECT_FALSE(flow.Exception());

    // The whole list is compared, so order counts too: once a purchase is sent, loading closes
    // before a reward or an error appears, and the screen is called back last.
    EXPECT_EQ(screens.shown, row.shown);
    EXPECT_EQ(CallPaths(), row.calls);
    // A null line leaves the log unchecked; it does not claim that nothing was logged.
    if (row.errorLine != nullptr)
    {
        EXPECT_TRUE(TaggedLogged(IAPManager::kLogTag, row.errorLine)) << row.errorLine;
    }
}

// The refresh follows the purchase even when the purchase was refused.
const std::vector<std::string> kBoth{"/frontend.Shop/Purchase", "/frontend.Shop/GetCatalog"};

// In the first row "box" gives reward-box, content 5001 and tier Epic, and the two scripted
// entries print as 5001x1,1x300. The untiered box is bought, yet its failed display is announced
// as a failed purchase, and the refresh and callback still follow. An unknown or cash product
// stops before the loading screen opens, so no call goes out and the screen is not called back.
INSTANTIATE_TEST_SUITE_P(
    Products, PurchaseFlowOutcome,
    ::testing::Values(
        FlowRow{
            "LootBoxOpensTheBoxOfItsTier",
            "box",
            Backend::Sells,
            {"Loading.Open", "Loading.Close", "LootBox Epic: 5001x1,1x300", "shop called back, restocked"},
            kBoth,
            nullptr},
        FlowRow{"OtherProductShowsOneSlotPerEntry",
                "gold",
                Backend::Sells,
                {"Loading.Open", "Loading.Close", "RewardPopup: 5001x1,1x300", "shop called back, restocked"},
                kBoth,
                nullptr},
        FlowRow{"FailedPurchaseStillRefreshesAndCallsBack",
                "gold",
                Backend::Refuses,
                {"Loading.Open", "Loading.Close", "Announcement: Purchase failed - 'Sack of gold'",
                 "shop called back, restocked"},
                kBoth,
                "Status(StatusCode=\"FailedPrecondition\", Detail=\"not enough gems\") Sack of gold"},
        FlowRow{"BoxWithoutTierFailsTheDisplay",
                "untiered",
                Backend::Sells,
                {"Loading.Open", "Loading.Close", "Announcement: Purchase failed - 'Box of wonders'",
                 "shop called back, restocked"},
                kBoth,
                nullptr},
        FlowRow{"RewardWithoutContentShowsNothing",
                "lost",
                Backend::Sells,
                {"Loading.Open", "Loading.Close", "shop called back, restocked"},
                kBoth,
                "Can't find reward data or content data with reward id: reward-lost"},
        FlowRow{"FailedRefreshShowsTheCatalogueErrorAndCallsBack",
                "gold",
                Backend::LosesCatalog,
                {"Loading.Open", "Loading.Close", "RewardPopup: 5001x1,1x300",
                 "Announcement: The shop could not be loaded", "shop called back, not restocked"},
                kBoth,
                nullptr},
        FlowRow{"UnknownProductSendsNothing",
                "nope",
                Backend::Sells,
                {"Announcement: Product not found - Product: nope"},
                {},
                nullptr},
        FlowRow{
            "CashProductIsNotForSale", "cash", Backend::Sells, {"Announcement: Not for sale"}, {}, nullptr}),
    [](const ::testing::TestParamInfo<FlowRow>& info) { return std::string(info.param.name); });

// ---- overlapping purchases -------------------------------------------------------------------------------

// The first purchase is answered after the second: each flow still calls its own screen back, once.
TEST_F(PurchaseFlow, OverlappingPurchasesCallEachTheirOwnScreenBack)
{
    server.Enqueue(kPurchasePath, CallScript()
                                      .ReadAll()
                                      .Delay(std::chrono::milliseconds(400))
                                      .Write(ShopSamples::PurchaseAnswer({ShopSamples::Entry("5001", 1)})));
    server.Enqueue(kPurchasePath,
                   CallScript().Answer(ShopSamples::PurchaseAnswer({ShopSamples::Entry("1", 5)})));

    Platform::Task<void> first = IAPManager::Instance().PurchaseProduct("box", CallBack("locker"));
    // The second flow may start only once the server has the first purchase; otherwise it could
    // take the delayed answer from the queue, and the expected order would turn round.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kPurchasePath).size() == 1; }));
    Platform::Task<void> second = IAPManager::Instance().PurchaseProduct("gold", CallBack("skin preview"));
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(StepUntilDone(second));

    std::vector<std::string> calledBack;
    for (const auto& line : screens.shown)
    {
        if (line.find("called back") != std::string::npos)
        {
            calledBack.push_back(line);
        }
    }
    // The skin preview comes first because its answer has no delay while the locker's waits 400
    // ms. Two lines in all also prove that neither screen was called twice.
    EXPECT_EQ(calledBack, (std::vector<std::string>{"skin preview called back, restocked",
                                                    "locker called back, restocked"}));
}

// A screen that hands over no product (a skin without an offer) gets a failure, not a crash.
TEST_F(PurchaseFlow, WithoutAProductTheFlowFailsAndSendsNothing)
{
    Platform::Task<void> flow = IAPManager::Instance().SyncPurchase(nullptr, CallBack("skin preview"));
    // No stepping happens here: the flow must fail before its first wait. Its callback would have
    // written a line, so the empty list below also shows that the screen was not called back.
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_THROW(flow.GetResult(), std::invalid_argument);
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_TRUE(server.Calls().empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
