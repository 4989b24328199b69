// The shop screen in the lobby with the synced account (runners 1 and 2 owning skins 101, 102, 201 and 202,
// 1200 gold, 30 gems, a VIP pass): the sections the backend's layout names, in its order behind the locker
// room, each filtered against the account; the jumps to a section; a card's purchase over the scripted server
// rebuilding its section; the skin preview the runner and skin cards open; the countdowns; the back button.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "backend/frontend/FrontendShopService.h"
#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "definition/common.pb.h"
#include "definition/shop.pb.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/SilentRewardedAds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/GameConfigOverride.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/ShopSkinPreviewOpener.h"
#include "ui/shop/ShopTodayItemSubSlotUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::ShopTabType;
using UI::ShopUI;

// The same path installs the scripted answer and counts the recorded requests, so both sides of a
// test must go through this constant to agree.
constexpr const char* kShopPurchaseCall = "/frontend.Shop/Purchase";

// Rows are written as positional initialisers, so the field order is part of every table below: a
// field inserted in the middle shifts the values after it. Trailing fields may be left out and
// keep their defaults, as in the power-up row that ends in 0 and so sets only BuyLimit.
struct ShopProductRow
{
    std::string Id;
    std::string Display;
    std::string Currency;
    double Price;
    std::string Reward;
    // With 0 the offer is used up: special offers and power-ups then leave their sections, while a
    // today item stays listed and can carry the claimed mark. The default -1 passes those filters.
    std::int32_t BuyLimit = -1;
    // Seconds from now of the product's window; the window is open for two days around now by default.
    std::int64_t StartFromNow = -86'400;
    // Both offsets are signed, so a closed window needs two negative values: -7200 and -60
    // describe one that opened two hours ago and ended a minute ago.
    std::int64_t EndFromNow = 86'400;
    // Seconds from now of the restock; none: the product never restocks.
    std::optional<std::int64_t> ExpirationFromNow;
};

// A fresh vector is returned on each call, so a test can append or erase rows for its own
// catalogue without touching another test's.
std::vector<ShopProductRow> ShippedLikeCatalogue()
{
    // The rows pair products the synced account should still be offered with ones it should not:
    // skin_103 is for sale, while skin_102 is owned already and skin_302 belongs to a runner the
    // account lacks. Changing a row's limit, currency or price moves the expectations of several
    // tests at once.
    return {
        {"gold_1000", "Gold", "Gem", 10, "rw_gold_1000"},
        {"gem_100", "Gem", "Gold", 2000, "rw_gem_100"},
        {"box_common", "LootBox", "Gem", 20, "rw_box_common"},
        {"box_ticket_3", "BoxTicket", "Gem", 30, "rw_box_ticket_3"},
        {"skin_102", "RunnerSkin", "Gem", 120, "rw_skin_102"},
        {"skin_103", "RunnerSkin", "Gem", 120, "rw_skin_103"},
        {"skin_302", "RunnerSkin", "Gem", 120, "rw_skin_302"},
        {"runner_1", "Runner", "Gold", 0, "rw_runner_1"},
        {"runner_3", "Runner", "RunnerMaterial", 70, "rw_runner_3"},
        {"powerup_20001", "PowerUp", "Gold", 500, "rw_item_20001_x5", 0},
        {"powerup_20008", "PowerUp", "Gold", 500, "rw_item_20008_x5"},
        {"battle_pass_vip", "BattlePassVIP", "Gem", 300, "rw_pass_vip"},
        {"battle_pass_vvip", "BattlePassVVIP", "Gem", 600, "rw_pass_vvip"},
        {"battle_pass_vvip_upgrade", "BattlePassVVIP", "Gem", 300, "rw_pass_vvip_upgrade"},
        {"offer_a", "SpecialOffer", "Gem", 100, "rw_gold_5000"},
        {"offer_used", "SpecialOffer", "Gem", 100, "rw_gold_500", 0},
        {"today_free", "TodayOfferFree", "Gold", 0, "rw_gold_200", 1, -86'400, 86'400, 3600},
        {"today_ad_free", "TodayOfferAdFree", "Gold", 0, "rw_gem_10", 1, -86'400, 86'400, 3600},
        {"today_vip_free", "TodayOfferVIPFree", "Gold", 0, "rw_box_rare", 1, -86'400, 86'400, 3600},
    };
}

// Offsets become absolute times when this runs, not when the server answers. Build the catalogue
// close to its use, or a restock meant to lie a few seconds away will have drifted.
frontend::GetCatalogResponse CatalogueOf(const std::vector<ShopProductRow>& rows)
{
    // The clock is read once for the whole catalogue, so all rows share one reference and their
    // windows and restocks keep their exact distances from each other.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    frontend::GetCatalogResponse answer;
    for (const ShopProductRow& row : rows)
    {
        commons::Product* product = answer.add_products();
        product->set_product_id(row.Id);
        // The key is derived from the id, so skin_103 gets product_skin_103_name, which is the key
        // the card test looks up for its expected text.
        product->set_name_key("product_" + row.Id + "_name");
        product->set_desc_key("product_desc_price");
        product->set_display_type(row.Display);
        product->set_currency_type(row.Currency);
        product->set_price(row.Price);
        product->add_reward_ids(row.Reward);
        product->set_buy_limit_count(row.BuyLimit);
        product->mutable_start_time()->set_seconds(now + row.StartFromNow);
        product->mutable_end_time()->set_seconds(now + row.EndFromNow);
        // Each row restocks daily as far as the duration goes; what marks a product as having a
        // pending restock here is the expiration below.
        product->mutable_restock_duration()->set_seconds(86'400);
        // Calling mutable_expiration() creates the sub-message even if nothing is stored in it, so
        // a row without a restock must not reach it. Otherwise the product would carry an
        // expiration of zero, which reads as 1970 and not as absent.
        if (row.ExpirationFromNow)
        {
            product->mutable_expiration()->set_seconds(now + *row.ExpirationFromNow);
        }
    }
    return answer;
}

// Sections come as a vector of pairs and not as a map because their order is under test; a map
// would sort the categories by name.
frontend::GetLayoutResponse
LayoutOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& sections)
{
    frontend::GetLayoutResponse answer;
    for (const auto& [category, ids] : sections)
    {
        frontend::LayoutComponents* section = answer.mutable_layout()->add_components();
        section->set_category(category);
        for (const std::string& id : ids)
        {
            // Ids are copied without a check against the catalogue, which lets a test name an
            // unknown product. An empty id list still yields a section with its category, as the
            // LockerRoom entry uses.
            section->add_components()->set_productid(id);
        }
    }
    return answer;
}

// The scene's skin preview: records what the cards open.
class ShopPreviewRecorder final : public UI::ShopSkinPreviewOpener
{
public:
    // Construction registers the recorder and destruction clears the slot, so its scope is the
    // span in which cards reach it. Two alive at once would not nest: the inner one's destructor
    // leaves null, not the outer one.
    ShopPreviewRecorder() { SetInstance(this); }
    ~ShopPreviewRecorder() override { SetInstance(nullptr); }
    void OpenSkinPreview(std::int32_t skinId, Engine::Data::RecordPtr<Engine::Data::ProductData> product,
                         std::function<void()> afterPurchase) override
    {
        // A null product is recorded as an empty id, so it shows up as a readable mismatch in the
        // comparison and does not crash the test.
        opened.push_back({skinId, product != nullptr ? product->ProductId : std::string()});
        // Nothing is bought here. The callback is kept so that the test can play the purchase
        // itself, and each new preview replaces the callback of the one before.
        lastAfterPurchase = std::move(afterPurchase);
    }
    std::vector<std::pair<std::int32_t, std::string>> opened;
    std::function<void()> lastAfterPurchase;
};

// A test calls EnterWith first, then adjusts the account or the scripts if it needs to, then
// OpenShop. The helpers that build paths or read products look the screen up again on each call,
// so they depend on the lobby having been entered.
class ShopScreen : public LobbyScreenFixture
{
protected:
    // The lobby entered with the catalogue and layout the scene fetches, the account synced.
    void EnterWith(const std::vector<std::pair<std::string, std::vector<std::string>>>& layout,
                   const std::vector<ShopProductRow>& catalogue = ShippedLikeCatalogue())
    {
        // The answers have to be in place before EnterLobby below, because entering the lobby is
        // what fetches them. A test that wants a different catalogue later replaces this default
        // after EnterWith returns.
        server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(catalogue)));
        server.SetDefault(kLayoutCall, CallScript().Answer(LayoutOf(layout)));
        // A purchase answers with the account as the server holds it afterwards.
        frontend::PurchaseResponse bought;
        *bought.mutable_userstate() = UserStateSamples::Accepted();
        // The answer is the same whichever product is bought, so a purchase alone does not mark
        // anything as owned. Tests that expect the bought product to disappear also swap the
        // catalogue.
        server.SetDefault(kShopPurchaseCall, CallScript().Answer(bought));
        // The account comes before the lobby, since the shop's sections are filtered against what
        // the account owns.
        SyncAccount();
        EnterLobby();
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        // Opening the lobby spans several frames, so frames are stepped until its task has
        // finished before anything is asked of the screens.
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        // The layout arrives from the server asynchronously. Opening the shop before it is held
        // would leave no sections to build, and the tests would compare against an empty panel.
        ASSERT_TRUE(
            StepUntilTrue([] { return Engine::Data::DataManager::Instance().ShopLayout() != nullptr; }));
        Step();
        // The manager is handed a raw pointer, so the fixture keeps the service alive for as long
        // as the manager may use it.
        _shopService = std::make_unique<Engine::FrontendShopService>(*client);
        Engine::IAPManager::Instance().SetShopService(_shopService.get());
    }

    void TearDown() override
    {
        // The manager is a singleton that outlives the test, while the service dies with the
        // fixture. Clearing the pointer first keeps the base teardown and the next test from
        // reaching a destroyed service.
        Engine::IAPManager::Instance().SetShopService(nullptr);
        LobbyScreenFixture::TearDown();
    }

    ShopUI& Shop()
    {
        ShopUI* shop = ScreenManager().GetUI<ShopUI>();
        EXPECT_NE(shop, nullptr) << "the lobby has no shop screen";
        return *shop;
    }
    // Two frames run after opening so that the cards have been updated before a test reads them.
    // The restock test opens the screen itself because it must look after exactly one frame.
    void OpenShop()
    {
        ASSERT_NE(ScreenManager().OpenUI<ShopUI>(), nullptr);
        Step(2);
    }
    // The screen's object name is read at run time, so InShop("BackButton") gives "Center/", that
    // name and "/BackButton", and the tests need not spell the name out.
    std::string InShop(const std::string& path)
    {
        return "Center/" + Shop().gameObject().Name() + "/" + path;
    }
    std::string InPanel(const std::string& path) { return InShop("Viewport/Panel/" + path); }

    // The names of the panel's shown sections, in their order.
    std::vector<std::string> ShownSections()
    {
        std::vector<std::string> names;
        const Platform::Transform& panel = *Shop().Panel();
        // Children are visited by index, so the returned list carries the panel's sibling order.
        // That makes one vector comparison check both which slots are shown and how they are
        // arranged.
        for (std::size_t i = 0; i < panel.ChildCount(); ++i)
        {
            const Platform::GameObject& child = panel.GetChild(i).gameObject();
            if (child.ActiveSelf())
            {
                names.push_back(child.Name());
            }
        }
        return names;
    }
    // Order is kept, so comparing the result checks the sequence of the products as well as the
    // filter.
    static std::vector<std::string> Ids(const ShopUI::Products& products)
    {
        std::vector<std::string> ids;
        for (const ShopUI::Product& product : products)
        {
            ids.push_back(product->ProductId);
        }
        return ids;
    }
    // Expected texts are read from the loaded tables, so a changed translation does not break a
    // test; a card that uses the wrong key still does.
    static std::string Localized(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }
    // This is a reference to the data the manager holds, not a copy: a test writes through it to
    // change the account without a server round trip. It needs the account already synced, which
    // EnterWith does.
    Engine::UserData& Account()
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        EXPECT_NE(accounts, nullptr);
        return *accounts->HeldUserData();
    }

private:
    std::unique_ptr<Engine::FrontendShopService> _shopService;
};

// Seven sections go in and six slots come out. "Bogus" is no category the shop knows and gets no
// slot, and LockerRoom comes first although the layout lists it fourth.
TEST_F(ShopScreen, LaysTheSectionsOutInTheLayoutsOrderBehindTheLockerRoom)
{
    EnterWith({{"LootBox", {"box_common"}},
               {"Bogus", {"gold_1000"}},
               {"Currency", {"gold_1000", "gem_100", "box_common"}},
               {"LockerRoom", {}},
               {"SpecialOffer", {"offer_a", "offer_used"}},
               {"RunnerSkin", {"skin_102", "skin_103", "skin_302"}},
               {"BattlePass", {"battle_pass_vip", "battle_pass_vvip", "battle_pass_vvip_upgrade"}}});
    OpenShop();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<ShopUI>());

    // The second special-offer card has no offer left (the used one is filtered out) and hides itself.
    EXPECT_EQ(ShownSections(), (std::vector<std::string>{"LockerRoomSlot", "LootBoxSlot", "CurrencySlot",
                                                         "SpecialOfferSlot0", "SkinSlot", "BattlePassSlot"}));
    // A shortcut follows its section: Currency is in the layout and has its button, TodayItem is
    // not and has none.
    EXPECT_TRUE(Screens().Shown(InShop("Shortcuts/CurrencyButton")));
    EXPECT_FALSE(Screens().Shown(InShop("Shortcuts/TodayItemButton"))) << "no today items in this layout";
}

// Each list mixes a product that must survive with ones that must not. "missing" is absent from
// the catalogue, and box_common is a real product filed under Currency that is neither gems nor
// gold, so it appears in neither list.
TEST_F(ShopScreen, FiltersEachSectionAgainstTheAccount)
{
    EnterWith({{"RunnerSkin", {"skin_102", "skin_103", "skin_302", "missing"}},
               {"RunnerAndItem", {"runner_1", "runner_3", "powerup_20001", "powerup_20008"}},
               {"BattlePass", {"battle_pass_vip", "battle_pass_vvip", "battle_pass_vvip_upgrade"}},
               {"Currency", {"gold_1000", "gem_100", "box_common"}},
               {"SpecialOffer", {"offer_used", "offer_a"}}});
    OpenShop();
    ShopUI& shop = Shop();
    // Owned skins and skins of runners not owned are left out; so are owned runners and sold-out power-ups.
    EXPECT_EQ(Ids(shop.SkinProducts()), std::vector<std::string>{"skin_103"});
    // Of the four ids, runner_1 is owned and powerup_20001 has a limit of 0, which leaves runner_3
    // and powerup_20008 in the layout's order.
    EXPECT_EQ(Ids(shop.RunnerAndItemProducts()), (std::vector<std::string>{"runner_3", "powerup_20008"}));
    ASSERT_NE(shop.BattlePassProduct(), nullptr);
    // All three passes are in the layout, but the section offers a single product chosen by the
    // account's pass.
    EXPECT_EQ(shop.BattlePassProduct()->ProductId, "battle_pass_vvip_upgrade")
        << "a VIP is offered the upgrade";
    EXPECT_EQ(Ids(shop.GemProducts()), std::vector<std::string>{"gem_100"});
    EXPECT_EQ(Ids(shop.GoldProducts()), std::vector<std::string>{"gold_1000"});
    EXPECT_EQ(Ids(shop.SpecialOfferProducts()), std::vector<std::string>{"offer_a"});

    // The cards draw their products; the cards beyond the products are hidden.
    EXPECT_EQ(Screens().Text(InPanel("SkinSlot/Cards/Card0/Name")), Localized("product_skin_103_name"));
    // The catalogue holds the price as a floating-point 120; the card prints it without decimals.
    EXPECT_EQ(Screens().Text(InPanel("SkinSlot/Cards/Card0/Price/Value")), "120");
    EXPECT_FALSE(Screens().Shown(InPanel("SkinSlot/Cards/Card1")));
    // A card in this section carries both icons and shows the one that fits its product: Card0
    // holds runner_3 and Card1 holds powerup_20008.
    EXPECT_TRUE(Screens().Shown(InPanel("RunnerAndItemSlot/Cards/Card0/RunnerIcon")));
    EXPECT_FALSE(Screens().Shown(InPanel("RunnerAndItemSlot/Cards/Card0/ItemIcon")));
    EXPECT_TRUE(Screens().Shown(InPanel("RunnerAndItemSlot/Cards/Card1/ItemIcon")));
    EXPECT_FALSE(Screens().Shown(InPanel("RunnerAndItemSlot/Cards/Card2")));
    // 2000 is the price of gem_100, while gold_1000 costs 10, so the number also proves that the
    // right product landed in the gem group.
    EXPECT_EQ(Screens().Text(InPanel("CurrencySlot/Gems/Card0/Price/Value")), "2000");
    EXPECT_FALSE(Screens().Shown(InPanel("CurrencySlot/Gems/Card1")));
    // The line is built from the reward, not from the product's own name: rw_gold_5000 gives the
    // name of gold followed by its amount.
    EXPECT_EQ(Screens().Text(InPanel("SpecialOfferSlot0/Rewards/Reward0/Name")),
              Localized("content_gold_name") + " x 5000");
    EXPECT_FALSE(Screens().Shown(InPanel("SpecialOfferSlot0/Rewards/Reward1")));
    EXPECT_FALSE(Screens().Shown(InPanel("SpecialOfferSlot1")));
}

// The first four sections name only products this account cannot be sold. LootBox is the control:
// its slot shows that the panel was built, so the missing slots are hidden and not merely late.
TEST_F(ShopScreen, EmptySectionsHideTheirSlotsAndAVvipSeesNoPass)
{
    EnterWith({{"RunnerSkin", {"skin_102"}},
               {"RunnerAndItem", {"runner_1", "powerup_20001"}},
               {"SpecialOffer", {"offer_used"}},
               {"BattlePass", {"battle_pass_vip", "battle_pass_vvip"}},
               {"LootBox", {"box_common"}}});
    // This goes between the two calls: the sync inside EnterWith fills the account, and the shop
    // reads the pass when it builds its sections.
    Account().BattlePass.Type = Engine::BattlePassType::VVIP;
    OpenShop();
    EXPECT_EQ(ShownSections(), (std::vector<std::string>{"LockerRoomSlot", "LootBoxSlot"}));
    EXPECT_EQ(Shop().BattlePassProduct(), nullptr);
}

TEST_F(ShopScreen, JumpsScrollThePanelToTheirSection)
{
    EnterWith({{"BattlePass", {"battle_pass_vvip_upgrade"}},
               {"LootBox", {"box_common"}},
               {"Currency", {"gold_1000", "gem_100"}}});
    OpenShop();
    ShopUI& shop = Shop();
    // The x is the slot's position inside the panel. A jump moves the panel the opposite way, so a
    // slot at 800 calls for a panel at -800, hence the minus signs below.
    auto slotX = [&](const std::string& name)
    {
        const auto* rect =
            dynamic_cast<const Platform::RectTransform*>(&Screens().Find(InPanel(name)).transform());
        return rect->AnchoredPosition().x;
    };
    const float currencyX = slotX("CurrencySlot");
    // Without this check the jump tests would mean little: if the slots all lay at the same x, a
    // jump that did nothing could pass.
    ASSERT_GT(currencyX, slotX("LootBoxSlot")) << "the sections stand side by side";

    shop.MoveTab(ShopTabType::Currency);
    EXPECT_FLOAT_EQ(shop.Panel()->AnchoredPosition().x, -currencyX);
    // This layout has no SpecialOffer section. The jump then lands on the battle pass slot, so the
    // BattlePass jump that follows must leave the panel where it is.
    shop.MoveTab(ShopTabType::SpecialOffer);
    const float passPosition = shop.Panel()->AnchoredPosition().x;
    EXPECT_FLOAT_EQ(passPosition, -slotX("BattlePassSlot"));
    shop.MoveTab(ShopTabType::BattlePass);
    EXPECT_FLOAT_EQ(shop.Panel()->AnchoredPosition().x, passPosition);

    // None and values past the last category only stop the motion.
    for (const ShopTabType outside : {ShopTabType::None, static_cast<ShopTabType>(10)})
    {
        // The view is given a speed first, so the zero read afterwards can only come from MoveTab.
        // The panel must also stay at the last valid section.
        shop.ScrollView()->SetVelocity(Platform::Vector2(300.0f, 0.0f));
        shop.MoveTab(outside);
        EXPECT_EQ(shop.ScrollView()->Velocity().x, 0.0f);
        EXPECT_FLOAT_EQ(shop.Panel()->AnchoredPosition().x, passPosition);
    }
    // The shortcut to the currency section.
    shop.MoveTab(ShopTabType::LootBox);
    // The panel has just been sent to the loot boxes, which lie at a different x, so reaching the
    // currency position can only be the click's doing.
    Screens().Click(InShop("Shortcuts/CurrencyButton"));
    EXPECT_FLOAT_EQ(shop.Panel()->AnchoredPosition().x, -currencyX);
}

TEST_F(ShopScreen, ACardsPurchaseRebuildsItsSectionFromTheNewCatalogue)
{
    EnterWith({{"BoxTicket", {"box_ticket_3", "box_common"}}});
    OpenShop();
    // The BoxTicket section takes both a ticket and a plain loot box, in the layout's order.
    ASSERT_EQ(Ids(Shop().BoxTicketProducts()), (std::vector<std::string>{"box_ticket_3", "box_common"}));
    // After the purchase the catalogue no longer holds the bought product.
    std::vector<ShopProductRow> after = ShippedLikeCatalogue();
    std::erase_if(after, [](const ShopProductRow& row) { return row.Id == "box_ticket_3"; });
    // The swap comes after the lobby has loaded the first catalogue, so the section starts with
    // two products and only the fetch that follows the purchase sees one.
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(after)));

    // 30 gems for 30 gems: the confirm question, then the purchase.
    Screens().Click(InPanel("BoxTicketSlot/Cards/Card0"));
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    // Opening the question must not send anything; the request leaves only after the confirm
    // button. A balance equal to the price counts as enough.
    EXPECT_TRUE(server.Calls(kShopPurchaseCall).empty());
    Screens().Click("Top/CommonDialogUI/Panel/ConfirmButton");
    // The wait is on the section and not on the request, because the rebuild happens last, after
    // the purchase has been answered and the catalogue fetched again.
    ASSERT_TRUE(StepUntilTrue([&] { return Ids(Shop().BoxTicketProducts()).size() == 1; }));
    const std::vector<RecordedCall> purchases = server.Calls(kShopPurchaseCall);
    ASSERT_FALSE(purchases.empty());
    EXPECT_EQ(purchases[0].Request<frontend::PurchaseRequest>().productid(), "box_ticket_3");
    EXPECT_EQ(Ids(Shop().BoxTicketProducts()), std::vector<std::string>{"box_common"});
    // Card0 showed the ticket at 30 before; 20 is the price of box_common, so the card was redrawn
    // with the product that moved up.
    EXPECT_EQ(Screens().Text(InPanel("BoxTicketSlot/Cards/Card0/Price/Value")), "20");
    EXPECT_FALSE(Screens().Shown(InPanel("BoxTicketSlot/Cards/Card1")));
}

TEST_F(ShopScreen, RunnerAndSkinCardsOpenThePreviewWithTheirProduct)
{
    EnterWith({{"RunnerSkin", {"skin_103"}}, {"RunnerAndItem", {"runner_3", "powerup_20008"}}});
    OpenShop();
    // The recorder is registered after the shop has opened and still receives the clicks, so the
    // cards must look the opener up when they are tapped.
    ShopPreviewRecorder preview;
    Screens().Click(InPanel("SkinSlot/Cards/Card0"));
    Screens().Click(InPanel("RunnerAndItemSlot/Cards/Card0"));
    // Find gives a pointer to a record pointer, so both levels are checked before use. The hero is
    // needed because a runner product names no skin: its card previews the runner's default skin.
    const auto* hero = Engine::Data::DataManager::Instance().Heroes().Find(3);
    ASSERT_TRUE(hero != nullptr && *hero != nullptr);
    EXPECT_EQ(preview.opened, (std::vector<std::pair<std::int32_t, std::string>>{
                                  {103, "skin_103"}, {(*hero)->DefaultSkin, "runner_3"}}));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>()) << "the preview sells them, not the card";

    // The preview's purchase refreshes the section: the runner now owned drops out.
    Engine::UserHero bought;
    // The recorder sells nothing, so the test adds the runner to the account by hand and then runs
    // the callback as a finished purchase would. The id alone is enough for the ownership filter.
    bought.HeroId = 3;
    Account().Heroes.push_back(bought);
    // Calling an empty std::function throws, so a card that passed no callback is reported here as
    // a plain failure.
    ASSERT_TRUE(preview.lastAfterPurchase);
    preview.lastAfterPurchase();
    EXPECT_EQ(Ids(Shop().RunnerAndItemProducts()), std::vector<std::string>{"powerup_20008"});

    // A power-up card buys through the shop's entry.
    Screens().Click(InPanel("RunnerAndItemSlot/Cards/Card0"));
    // The runner has dropped out, so Card0 is now the power-up. The same position that opened the
    // preview before opens the confirm question this time.
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    EXPECT_EQ(preview.opened.size(), 2u);
}

TEST_F(ShopScreen, CountdownsHideCardsOutsideTheirWindowButThePassCardCountsOnPastItsEnd)
{
    std::vector<ShopProductRow> catalogue = ShippedLikeCatalogue();
    // Both extra products ended a minute ago, so the two cards differ only in how they treat a
    // passed end. The -1 restates the default limit because the window offsets come after it in
    // the row.
    catalogue.push_back({"skin_ended", "RunnerSkin", "Gem", 120, "rw_skin_103", -1, -7200, -60});
    catalogue.push_back({"pass_ended", "BattlePassVVIP", "Gem", 300, "rw_pass_vvip_upgrade", -1, -7200, -60});
    EnterWith({{"RunnerSkin", {"skin_ended"}}, {"BattlePass", {"pass_ended"}}}, catalogue);
    OpenShop();
    Step(2);
    EXPECT_FALSE(Screens().Shown(InPanel("SkinSlot/Cards/Card0"))) << "its window has passed";
    EXPECT_TRUE(Screens().Shown(InPanel("BattlePassSlot")));
    // The end lies 60 seconds in the past, and the label stops at zero instead of showing a
    // negative time.
    EXPECT_EQ(Screens().Text(InPanel("BattlePassSlot/ExpirationLabel/Value")), "0D0H0M");
}

TEST_F(ShopScreen, TheBackButtonClosesTheShop)
{
    EnterWith({{"LootBox", {"box_common"}}});
    OpenShop();
    Screens().Click(InShop("BackButton"));
    // Closing may take more than one frame, so the check steps until the screen is gone.
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<ShopUI>(); }));
}

TEST_F(ShopScreen, TheOddsButtonOpensTheConfiguredOddsPageAndAMissingAddressOpensNothing)
{
    std::vector<std::string> opened;
    // The opener stands in for the system browser: it records the address and reports success, so
    // no page is opened during the test.
    Platform::Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    EnterWith({{"LootBox", {"box_common"}}});
    OpenShop();
    // The pointer refers to the configuration's own string, so it is read only before the override
    // further down changes that configuration.
    const std::string* url =
        Engine::Data::DataManager::Instance().GameConfigData().Find(ShopUI::kProbLinkUrlKey);
    ASSERT_NE(url, nullptr) << "the shipped configuration holds the address";
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
    Screens().Click(InShop("ProbLinkButton"));
    EXPECT_EQ(opened, std::vector<std::string>{*url});

    LogCapture log;
    // std::nullopt takes the key out of the configuration, which is the missing case and not that
    // of an empty address.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{ShopUI::kProbLinkUrlKey, std::nullopt}});
    Screens().Click(InShop("ProbLinkButton"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(log.Logged("no loot-box odds page to open for \"shop_prob_link_url\""));
    // The opener is held statically and refers to this test's local vector, so it must be removed
    // before the vector goes out of scope.
    Platform::Application::SetUrlOpener({});
}

// ---- the today items

// Rewarded videos that are always ready and pay on completion, recording the verification data.
class ShopReadyVideos final : public Platform::Services::IRewardedAds
{
public:
    // The service registers itself for its own lifetime, so a test creates it before tapping a
    // card and needs no cleanup of its own.
    ShopReadyVideos() { SetInstance(this); }
    ~ShopReadyVideos() override { SetInstance(nullptr); }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    Platform::Event<const std::string&>& LoadFailed() override { return _failed; }
    Platform::Event<>& LoadSucceeded() override { return _succeeded; }
    bool IsReady() const override { return true; }
    // The completion runs inside the call, so the card has its result before the click returns and
    // the test can check the count at once.
    void Show(Completion onComplete) override
    {
        ++shows;
        onComplete(true);
    }
    // A video that is always ready is shown directly, so the loading path has nothing to do here.
    void SetCompletion(Completion) override {}
    void Load(bool) override {}
    void SetServerSideVerification(const std::string& userId, const std::string& customData) override
    {
        verification = {userId, customData};
    }
    int shows = 0;
    std::pair<std::string, std::string> verification;

private:
    Platform::Event<const std::string&> _failed;
    Platform::Event<> _succeeded;
};

// Rewarded videos that are never ready: a tap loads one to show once loaded, and the case delivers the
// result when it likes, from a thread of its own as the ads package may.
class ShopLoadingVideos final : public Platform::Services::IRewardedAds
{
public:
    ShopLoadingVideos() { SetInstance(this); }
    ~ShopLoadingVideos() override { SetInstance(nullptr); }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    Platform::Event<const std::string&>& LoadFailed() override { return _failed; }
    Platform::Event<>& LoadSucceeded() override { return _succeeded; }
    bool IsReady() const override { return false; }
    // Only counted. With a load that shows the video by itself the card must not call this as
    // well, and the test expects zero.
    void Show(Completion) override { ++shows; }
    // The result handler arrives here and not through Show, because the card never shows the video
    // itself on this path.
    void SetCompletion(Completion onComplete) override { completion = std::move(onComplete); }
    void Load(bool showWhenLoaded) override { loads.push_back(showWhenLoaded); }
    void SetServerSideVerification(const std::string&, const std::string& customData) override
    {
        verifiedTask = customData;
    }
    // The video's end, reported from another thread.
    void FinishOnWorker(bool rewarded)
    {
        // Joining before returning means the completion has run to its end on the other thread, so
        // the test can compare counts right away without a race. A completion must have been set:
        // an exception escaping the worker would end the process.
        std::thread worker([this, rewarded] { completion(rewarded); });
        worker.join();
    }
    int shows = 0;
    std::vector<bool> loads;
    std::string verifiedTask;
    Completion completion;

private:
    Platform::Event<const std::string&> _failed;
    Platform::Event<> _succeeded;
};

// Adds to the shop fixture what the video rewards need: the claim call, the cards' paths and sync
// answers with chosen tasks marked claimable.
class ShopTodayItems : public ShopScreen
{
protected:
    static constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";

    std::string Card(int k) { return InPanel("TodayItemSlot/Cards/Card" + std::to_string(k)); }
    // An empty list plays the server that has not yet credited the video, and a task id in the
    // list plays the one that has. The rest of the account is the same in both.
    static frontend::SyncResponse SyncWith(const std::vector<std::string>& claimable)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        for (const std::string& task : claimable)
        {
            (*synced.mutable_userstate()->mutable_claimabletasks())[task] = 1;
        }
        return synced;
    }
    // Entering the lobby already makes calls, so tests note a count before the tap and compare the
    // difference, not the total.
    std::size_t Calls(const char* path) const { return server.Calls(path).size(); }
};

// The section is in the layout, but its only id matches no product. The loot boxes show that the
// rest of the panel was built.
TEST_F(ShopTodayItems, AnEmptyListHidesTheWholeSection)
{
    EnterWith({{"TodayItem", {"not_in_the_catalogue"}}, {"LootBox", {"box_common"}}});
    OpenShop();
    EXPECT_EQ(ShownSections(), (std::vector<std::string>{"LockerRoomSlot", "LootBoxSlot"}));
}

struct PassItemCase
{
    // It becomes part of the generated test's name, so it must be unique among the cases and hold
    // only letters, digits or underscores.
    const char* Name;
    Engine::BattlePassType Pass;
    std::int32_t BuyLimit;
    bool Claimed;
    // The notice a tap shows; none: the item is bought at once.
    const char* Notice;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const PassItemCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ShopPassHolderItem : public ShopTodayItems, public ::testing::WithParamInterface<PassItemCase>
{
};

TEST_P(ShopPassHolderItem, ShowsTheClaimedMarkAndAnswersATapByThePass)
{
    const PassItemCase& c = GetParam();
    std::vector<ShopProductRow> catalogue = ShippedLikeCatalogue();
    catalogue.push_back({"vip_item", "TodayOfferVIPFree", "Gold", 0, "rw_gold_200", c.BuyLimit});
    EnterWith({{"TodayItem", {"vip_item"}}}, catalogue);
    // The pass is set after the sync that fills the account and before the shop reads it, so one
    // catalogue serves all the cases.
    Account().BattlePass.Type = c.Pass;
    OpenShop();
    // The mark needs both a pass and a used-up limit: a VIP with limit 0 sees it, a player without
    // a pass and the same limit does not.
    EXPECT_EQ(Screens().Shown(Card(0) + "/Claimed"), c.Claimed);
    EXPECT_FALSE(Screens().Shown(Card(1)));

    // The new catalogue must be scripted before the tap, because a free item is bought straight
    // away and the fetch follows with no further input.
    if (c.Notice == nullptr)
    {
        // The catalogue after the purchase no longer holds the item.
        server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(ShippedLikeCatalogue())));
    }
    Screens().Click(Card(0));
    Step();
    if (c.Notice != nullptr)
    {
        ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
        EXPECT_EQ(Screens().Text("Top/AnnouncementUI/Panel/Message"), Localized(c.Notice));
        // The extra frames give a wrongly sent purchase time to reach the server; checked at once,
        // the empty list would prove little.
        Step(10);
        EXPECT_TRUE(server.Calls(kShopPurchaseCall).empty());
    }
    else
    {
        // Free: bought at once, without a question; the section is then rebuilt from the new catalogue.
        EXPECT_TRUE(StepUntilTrue([&] { return !server.Calls(kShopPurchaseCall).empty(); }));
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
        // The shipped rows contain no vip_item, so the id in the layout finds no product any more
        // and the list ends up empty.
        EXPECT_TRUE(StepUntilTrue([&] { return Shop().TodayItemProducts().empty(); }));
    }
}

// The pass is judged before the limit: with limit 0 a Normal player is told that a pass is
// required, and only a holder hears that the item was already received. The last case has a pass
// and one purchase left, so it alone takes the buying branch.
INSTANTIATE_TEST_SUITE_P(
    Passes, ShopPassHolderItem,
    ::testing::Values(
        PassItemCase{"NormalUsedUp", Engine::BattlePassType::Normal, 0, false, "shop_battlepass_required"},
        PassItemCase{"NormalLeft", Engine::BattlePassType::Normal, 1, false, "shop_battlepass_required"},
        PassItemCase{"VipUsedUp", Engine::BattlePassType::VIP, 0, true, "shop_todayoffer_already_received"},
        PassItemCase{"VvipLeft", Engine::BattlePassType::VVIP, 1, false, nullptr}),
    [](const ::testing::TestParamInfo<PassItemCase>& info) { return std::string(info.param.Name); });

TEST_F(ShopTodayItems, AVideoRewardIsClaimedOnceTheThirdSyncMarksItClaimable)
{
    EnterWith({{"TodayItem", {"today_free", "today_ad_free"}}});
    OpenShop();
    ShopReadyVideos videos;
    server.SetDefault(kClaimCall, CallScript().Answer(frontend::ClaimRewardsResponse{}));
    // Queued answers are used in order, one per sync: two without the task, then one with it. They
    // are queued after EnterWith so that the account's first sync does not use one up.
    server.Enqueue(kSyncCall, CallScript().Answer(SyncWith({})));
    server.Enqueue(kSyncCall, CallScript().Answer(SyncWith({})));
    server.Enqueue(kSyncCall, CallScript().Answer(SyncWith({"today_ad_free"})));
    const std::size_t syncsBefore = Calls(kSyncCall);
    const std::size_t cataloguesBefore = Calls(kCatalogCall);

    Screens().Click(Card(1));
    EXPECT_EQ(videos.shows, 1);
    // The user and the task id go along with the video so that the server can credit it; the same
    // id must come back in the claim.
    EXPECT_EQ(videos.verification, std::make_pair(Account().UserId(), std::string("today_ad_free")));
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kClaimCall).empty(); }));
    // At least three, because the reward is claimable only in the third answer. The check leaves
    // room for further syncs around the claim.
    EXPECT_GE(Calls(kSyncCall) - syncsBefore, 3u);
    EXPECT_GE(Calls(kCatalogCall) - cataloguesBefore, 1u);
    const auto claimed = server.Calls(kClaimCall)[0].Request<frontend::ClaimRewardsRequest>();
    ASSERT_EQ(claimed.taskids_size(), 1);
    EXPECT_EQ(claimed.taskids(0), "today_ad_free");
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }));
}

TEST_F(ShopTodayItems, AVideoRewardNeverMarkedClaimableOnlyWarns)
{
    EnterWith({{"TodayItem", {"today_ad_free"}}});
    OpenShop();
    ShopReadyVideos videos;
    // As a default this answers each sync alike, so however often the card asks, the task never
    // becomes claimable.
    server.SetDefault(kSyncCall, CallScript().Answer(SyncWith({})));
    server.SetDefault(kClaimCall, CallScript().Answer(frontend::ClaimRewardsResponse{}));
    LogCapture log;
    const std::size_t syncsBefore = Calls(kSyncCall);

    Screens().Click(Card(0));
    // The warning is the sign that the card has given up. Waiting for it makes the empty claim
    // list below meaningful, since the retries are over by then.
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            return log.Logged(std::string(UI::ShopTodayItemSubSlotUI::kNotClaimableWarning) +
                              "today_ad_free");
        }));
    EXPECT_GE(Calls(kSyncCall) - syncsBefore, 3u);
    EXPECT_TRUE(server.Calls(kClaimCall).empty());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
}

TEST_F(ShopTodayItems, AVideoThatCannotLoadDisablesTheCardAndOnlyLogs)
{
    EnterWith({{"TodayItem", {"today_ad_free"}}});
    OpenShop();
    Platform::Services::SilentRewardedAds noVideos;
    // The service is a local object registered by hand, so it is taken out again below before it
    // can go out of scope.
    Platform::Services::IRewardedAds::SetInstance(&noVideos);
    LogCapture log;

    Screens().Click(Card(0));
    Step(2);
    Platform::Services::IRewardedAds::SetInstance(nullptr);
    EXPECT_FALSE(Screens().Find(Card(0)).GetComponent<Platform::Button>()->Interactable());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>())
        << "no popup for a video that does not load";
    // The logged line is the card's own prefix followed by the message from the ads service, so
    // both parts are checked.
    EXPECT_TRUE(log.Logged(std::string(UI::ShopTodayItemSubSlotUI::kLoadFailWarning) +
                           Platform::Services::SilentRewardedAds::kNoVideosMessage));
}

TEST_F(ShopTodayItems, AVideoLoadedThenShownActsOnTheFrameAfterItsWorkerThreadResult)
{
    EnterWith({{"TodayItem", {"today_ad_free"}}});
    OpenShop();
    ShopLoadingVideos videos;
    server.SetDefault(kClaimCall, CallScript().Answer(frontend::ClaimRewardsResponse{}));
    // The first sync already marks the task, so this test is about which thread acts on the result
    // and not about the retries.
    server.Enqueue(kSyncCall, CallScript().Answer(SyncWith({"today_ad_free"})));

    Screens().Click(Card(0));
    EXPECT_EQ(videos.loads, std::vector<bool>{true}) << "loaded to show once loaded";
    EXPECT_EQ(videos.shows, 0);
    EXPECT_EQ(videos.verifiedTask, "today_ad_free");
    // The worker calls this handler, and an empty one would throw on that thread and end the
    // process, so the test stops here instead.
    ASSERT_TRUE(static_cast<bool>(videos.completion));
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());

    const std::size_t syncsBefore = Calls(kSyncCall);
    videos.FinishOnWorker(true);
    // The completion has already returned on the worker, yet no sync was sent: the result is only
    // stored there. The frames stepped next pick it up and start the sync and the claim.
    EXPECT_EQ(Calls(kSyncCall), syncsBefore) << "nothing runs on the worker";
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kClaimCall).empty(); }));
    EXPECT_EQ(server.Calls(kClaimCall)[0].Request<frontend::ClaimRewardsRequest>().taskids(0),
              "today_ad_free");
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }));
}

TEST_F(ShopTodayItems, ACardHiddenWhileItsVideoPlaysClosesTheOverlayAndDropsTheResult)
{
    EnterWith({{"TodayItem", {"today_ad_free"}}});
    OpenShop();
    ShopLoadingVideos videos;
    server.SetDefault(kClaimCall, CallScript().Answer(frontend::ClaimRewardsResponse{}));
    // The server would mark the task claimable at once, so a result that was acted on would show
    // up as a sync and a claim. That gives the zero counts at the end their weight.
    server.SetDefault(kSyncCall, CallScript().Answer(SyncWith({"today_ad_free"})));
    Screens().Click(Card(0));
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());

    ScreenManager().CloseUI<ShopUI>();
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>()) << "input is not left blocked";

    const std::size_t syncsBefore = Calls(kSyncCall);
    // The result arrives while the shop is closed. The shop is then opened again and given 30
    // frames, so a result merely put off until the card returns would be caught too.
    videos.FinishOnWorker(true);
    OpenShop();
    Step(30);
    EXPECT_EQ(Calls(kSyncCall), syncsBefore) << "the result that came while hidden is dropped";
    EXPECT_TRUE(server.Calls(kClaimCall).empty());
}

TEST_F(ShopTodayItems, ARestockWhileOpenStartsOneResyncAndRebuildsTheSection)
{
    std::vector<ShopProductRow> catalogue = ShippedLikeCatalogue();
    // The item is used up, with limit 0, and its restock passed five seconds ago, so it is due the
    // moment the shop opens.
    catalogue.push_back({"today_due", "TodayOfferFree", "Gold", 0, "rw_gold_200", 0, -86'400, 86'400, -5});
    EnterWith({{"TodayItem", {"today_due"}}}, catalogue);
    // The renewed catalogue: the item is back, with its next restock a day away.
    std::vector<ShopProductRow> renewed = ShippedLikeCatalogue();
    renewed.push_back({"today_due", "TodayOfferFree", "Gold", 0, "rw_gold_200", 1, -86'400, 86'400, 86'400});
    // Installed after the lobby is entered, so the shop opens with the old item and only a resync
    // can bring the renewed one.
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(renewed)));
    const std::size_t before = Calls(kCatalogCall);

    // OpenShop is not used because it steps two frames, and the zero countdown has to be read
    // after the first.
    ASSERT_NE(ScreenManager().OpenUI<ShopUI>(), nullptr);
    Step();
    // The first frame finds the restock past: it starts the resync and writes the zero countdown (the next
    // frames count down to the restock a day later that the resync pushes).
    EXPECT_EQ(Screens().Text(Card(0) + "/Expiration"), "0D0H0M");
    // The limit going from 0 to 1 under the same id shows that the list now holds the record from
    // the renewed catalogue.
    ASSERT_TRUE(StepUntilTrue([&] { return Shop().TodayItemProducts().at(0)->BuyLimitCount == 1; }));
    Step(30);
    // A card that asked again on each frame while the restock was due would have raised this count
    // during the 30 frames.
    EXPECT_EQ(Calls(kCatalogCall) - before, 1u) << "the pushed check starts no second resync";
    EXPECT_FALSE(Screens().Shown(Card(0) + "/Claimed"));
    EXPECT_NE(Screens().Text(Card(0) + "/Expiration"), "0D0H0M");
}

} // namespace
} // namespace Vantrel::Testing
