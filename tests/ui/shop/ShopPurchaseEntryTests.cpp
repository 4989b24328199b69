// The shop's purchase entry in the lobby with the synced account (1200 gold, 30 gems): what each tap opens,
// the purchases it sends to the scripted server and the charge question landing on the currency section.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/frontend/FrontendShopService.h"
#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "definition/shop.pb.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;
using Engine::Data::ProductDisplayType;

// Taps a product through ShopUI::OnClickSlot in a running lobby and follows the tap to its end: a
// notice, a question or a purchase call. SetUp enters the lobby, connects IAPManager to a shop
// service on the fixture's client and parks the shop panel at a position no section uses. Each
// case then installs its product as the whole catalogue, taps it, answers yes to a dialog if one
// opens, and checks both the calls the server recorded and where the panel ended up.
constexpr const char* kEntryPurchaseCall = "/frontend.Shop/Purchase";
constexpr const char* kEntryDialogMessage = "Top/CommonDialogUI/Panel/Message";
constexpr const char* kEntryDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
constexpr const char* kEntryNoticeMessage = "Top/AnnouncementUI/Panel/Message";

// Where the fixture parks the shop's panel: off every section, so that a jump shows.
constexpr float kPanelParked = 54'321.0f;

// What the tap itself leads to. Purchase means that the call goes out with no question asked; a
// Dialog may still end in a purchase after the yes.
enum class EntryOutcome
{
    Notice,
    Dialog,
    Purchase,
};

// NoticeKey is read only for Notice and must be set there. Question is looked at only for Dialog,
// where a set value marks a charge question and an empty one the purchase question.
struct EntryCase
{
    const char* Name;
    int32_t BuyLimit;
    ProductDisplayType Display;
    CurrencyType Currency;
    double Price;
    EntryOutcome Outcome;
    // The notice's text key, or the dialog's question (nothing: the purchase question with the product).
    std::optional<std::string> NoticeKey;
    std::optional<LocalizationKey> Question;
};

void PrintTo(const EntryCase& entryCase, std::ostream* out)
{
    *out << entryCase.Name;
}

// The parameter comes in through WithParamInterface because the lobby fixture already brings the
// GoogleTest base class; TestWithParam would add that base a second time.
class ShopPurchaseEntry : public LobbyScreenFixture, public ::testing::WithParamInterface<EntryCase>
{
protected:
    void SetUp() override
    {
        // Scripted before any tap, so that an allowed purchase finds an answer; the empty response
        // is enough for it to succeed.
        server.SetDefault(kEntryPurchaseCall, CallScript().Answer(frontend::PurchaseResponse{}));
        SyncAccount();
        EnterLobby();
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        // A fatal failure inside a helper only leaves the helper, so the wrapper is needed to stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Step();
        _shopService = std::make_unique<Engine::FrontendShopService>(*client);
        // The manager is handed a plain pointer while the fixture keeps ownership, so the service
        // has to live until TearDown takes the pointer back.
        Engine::IAPManager::Instance().SetShopService(_shopService.get());
        shop = ScreenManager().GetUI<UI::ShopUI>();
        ASSERT_NE(shop, nullptr) << "the lobby has no shop screen";
        ASSERT_NE(shop->Panel(), nullptr);
        // From this known place any jump is visible, and an unchanged x proves that none happened.
        shop->Panel()->SetAnchoredPosition(Platform::Vector2(kPanelParked, 0.0f));
    }

    void TearDown() override
    {
        // Disconnected first, while the service and the client it was built on still exist, so
        // that the shared manager is not left with a dangling pointer for the next test.
        Engine::IAPManager::Instance().SetShopService(nullptr);
        LobbyScreenFixture::TearDown();
    }

    // The product as the only one of the catalogue.
    static Engine::Data::ProductData Install(const EntryCase& c)
    {
        auto product = std::make_shared<Engine::Data::ProductData>();
        // The id carries the case name, for example "entry_GoldAtBalance", so the recorded request
        // can be matched to exactly this product.
        product->ProductId = std::string("entry_") + c.Name;
        product->DescKey = "content_gold_name";
        product->NameKey = "content_gold_name";
        product->RewardIds = {"rw_gold_100"};
        product->BuyLimitCount = c.BuyLimit;
        product->DisplayType = c.Display;
        product->CurrencyType = c.Currency;
        product->Price = c.Price;
        Engine::Data::DataManager::Instance().ReplaceProducts({{product->ProductId, product}});
        return *product;
    }

    // The panel position of a jump to the currency section.
    float CurrencyJumpX()
    {
        // The panel moves opposite to the slot it should show: a slot at x = 2000 would need the
        // panel at x = -2000.
        const auto* slot = dynamic_cast<const Platform::RectTransform*>(
            &Screens()
                 .Find("Center/" + shop->gameObject().Name() + "/Viewport/Panel/CurrencySlot")
                 .transform());
        // An ASSERT cannot be used in a function that returns a value, so a missing slot is
        // reported here and the parked position returned, which the caller's own check then
        // rejects.
        EXPECT_NE(slot, nullptr);
        return slot != nullptr ? -slot->AnchoredPosition().x : kPanelParked;
    }

    // The lobby's shop screen (closed: the taps come from elsewhere).
    UI::ShopUI* shop = nullptr;

private:
    std::unique_ptr<Engine::FrontendShopService> _shopService;
};

TEST_P(ShopPurchaseEntry, OpensWhatTheChecksDecideAndBuysOnlyWhenAllowed)
{
    const EntryCase& c = GetParam();
    const Engine::Data::ProductData product = Install(c);
    int afterPurchase = 0;
    // The callback counts finished purchases, so the test can tell a completed purchase from one
    // that was merely sent.
    UI::ShopUI::OnClickSlot(product, [&] { ++afterPurchase; });
    Step();

    switch (c.Outcome)
    {
    case EntryOutcome::Notice:
        ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
        EXPECT_EQ(Screens().Text(kEntryNoticeMessage),
                  Engine::Data::LocalizationManager::Instance().Get(*c.NoticeKey));
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
        ScreenManager().CloseLastUI();
        Step();
        break;
    case EntryOutcome::Dialog:
    {
        ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
        // Without a Question the expected text is the purchase format with its first "{0}"
        // replaced by the product's name; a format without the placeholder is compared as it
        // stands.
        const std::string expected = c.Question ? Engine::Data::LocalizationKeyExtension::Get(*c.Question)
                                                : []
        {
            std::string format =
                Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_PURCHASE_PRODUCT);
            const std::string name = Engine::Data::LocalizationManager::Instance().Get("content_gold_name");
            const std::size_t at = format.find("{0}");
            return at == std::string::npos ? format : format.replace(at, 3, name);
        }();
        EXPECT_EQ(Screens().Text(kEntryDialogMessage), expected);
        EXPECT_TRUE(server.Calls(kEntryPurchaseCall).empty()) << "nothing is bought before the yes";
        // The yes is given for both kinds of question: it buys after the purchase question and
        // moves the shop after a charge question.
        Screens().Click(kEntryDialogConfirm);
        Step();
        break;
    }
    case EntryOutcome::Purchase:
        break;
    }

    // A purchase is due either directly or after the purchase question. The yes to a charge
    // question must not buy anything.
    const bool buys =
        c.Outcome == EntryOutcome::Purchase || (c.Outcome == EntryOutcome::Dialog && !c.Question);
    if (buys)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return afterPurchase == 1; }));
        const std::vector<RecordedCall> calls = server.Calls(kEntryPurchaseCall);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Request<frontend::PurchaseRequest>().productid(), product.ProductId);
    }
    else
    {
        // The extra steps give an unwanted purchase time to reach the server before its absence is
        // asserted.
        Step(10);
        EXPECT_TRUE(server.Calls(kEntryPurchaseCall).empty());
        EXPECT_EQ(afterPurchase, 0);
    }
    // A charge question's yes lands the shop on its currency section.
    const bool charges = c.Outcome == EntryOutcome::Dialog && c.Question;
    const float currencyX = CurrencyJumpX();
    // If the jump target equalled the parked position, the comparison below could not tell a jump
    // from standing still.
    ASSERT_NE(currencyX, kPanelParked);
    EXPECT_FLOAT_EQ(shop->Panel()->AnchoredPosition().x, charges ? currencyX : kPanelParked);
}

// The currency rows sit right at the synced balances: 1200 gold is still enough for the purchase
// question, while 1201 gold or 31 gems brings the charge question. Material at 99999 goes through
// at once, since its price is not held against a balance here.
INSTANTIATE_TEST_SUITE_P(
    Taps, ShopPurchaseEntry,
    ::testing::Values(
        EntryCase{"TodayOfferUsedUp", 0, ProductDisplayType::TodayOfferAdFree, CurrencyType::Gold, 0,
                  EntryOutcome::Notice, UI::ShopUI::kTodayOfferReceivedKey, std::nullopt},
        EntryCase{"LootBoxUsedUp", 0, ProductDisplayType::LootBox, CurrencyType::Gold, 10,
                  EntryOutcome::Notice, UI::ShopUI::kBuyLimitExceededKey, std::nullopt},
        EntryCase{"CashRefused", -1, ProductDisplayType::Gem, CurrencyType::Cash, 5, EntryOutcome::Notice,
                  UI::ShopUI::kNotForSaleKey, std::nullopt},
        EntryCase{"MaterialAtOnce", -1, ProductDisplayType::Runner, CurrencyType::RunnerMaterial, 99999,
                  EntryOutcome::Purchase, std::nullopt, std::nullopt},
        EntryCase{"FreeGoldAtOnce", 1, ProductDisplayType::TodayOfferFree, CurrencyType::Gold, 0,
                  EntryOutcome::Purchase, std::nullopt, std::nullopt},
        EntryCase{"GoldAtBalance", -1, ProductDisplayType::LootBox, CurrencyType::Gold, 1200,
                  EntryOutcome::Dialog, std::nullopt, std::nullopt},
        EntryCase{"GoldAboveBalance", -1, ProductDisplayType::LootBox, CurrencyType::Gold, 1201,
                  EntryOutcome::Dialog, std::nullopt, LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT},
        EntryCase{"GemsAboveBalance", -1, ProductDisplayType::RunnerSkin, CurrencyType::Gem, 31,
                  EntryOutcome::Dialog, std::nullopt, LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vantrel::Testing
