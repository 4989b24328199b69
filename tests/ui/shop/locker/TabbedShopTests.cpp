// The earlier tabbed shop in the lobby with its shipped prefab, loaded the way the lobby's handler loads a
// screen: its tabs over the product table's lists, the product rows' drawing (price, label marks, buy limit,
// expiration) and their buy checks over gRPC to the scripted server, the skin rows opening the skin
// preview, and the back button.
#include "LockerScreenFixture.h"

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/shop/ShopGemSlotUI.h"
#include "ui/shop/ShopSlotListUIBase.h"
#include "ui/shop/ShopUIOld.h"
#include "ui/shop/SkinPreviewPopupUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing::Locker
{
namespace
{

using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;
using Engine::Data::ProductDisplayType;
using Engine::Data::ProductLabel;
using Tab = UI::ShopUIOld::ShopTabType;

// A product that no check stands in the way of, for the tests to change where they need to. By
// default it is not recommended, has no buy limit and never expires. All products share one name
// text, so the tests tell them apart by id.
std::shared_ptr<Engine::Data::ProductData> TabbedProduct(const std::string& id, ProductDisplayType display,
                                                         CurrencyType currency, double price,
                                                         const std::string& reward = "rw_gold_200",
                                                         int recommendedOrder = -1)
{
    auto product = std::make_shared<Engine::Data::ProductData>();
    product->ProductId = id;
    product->NameKey = "product_skin_102_name";
    product->DescKey = "product_skin_102_name";
    product->RewardIds = {reward};
    product->DisplayType = display;
    product->CurrencyType = currency;
    product->Price = price;
    // An order of -1 keeps the product off the recommended tab; those given 0 or 2 below are
    // listed there in addition to the tab of their own kind.
    product->RecommendedOrder = recommendedOrder;
    product->BuyLimitCount = -1;
    // The latest possible time stands for no end: the row then shows no expiration text.
    product->Expiration = std::chrono::system_clock::time_point::max();
    return product;
}

// Loads the tabbed screen into the running lobby and gives the tests a way from a tab to its list,
// from the list to the ids it holds, and from there to the row objects and their widgets. Products
// have to be installed before a tab is opened, because the tab builds its list at that moment.
class TabbedShop : public LockerScreenFixture
{
protected:
    // The screen under the centre layer and registered with the screen manager, as the scene's list would.
    UI::ShopUIOld& LoadTabbedShop()
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(
            "ui/shop/ShopUIOld", &ScreenManager().GetUILayer(Core::UILayerType::Center));
        // Fatal assertions work only in functions that return void, and this one returns the
        // screen.
        EXPECT_NE(object, nullptr);
        // The tests find widgets by paths that begin with "Center/ShopUIOld", so the object must
        // carry exactly this name.
        object->SetName("ShopUIOld");
        auto* screen = object->GetComponent<UI::ShopUIOld>();
        // The screen is told its layer and object first and then handed to the screen manager,
        // where OpenTabbedShop() opens it by its type.
        screen->OnLoad(Core::UILayerType::Center, *object);
        ScreenManager().AddUI(*object);
        return *screen;
    }
    UI::ShopUIOld& OpenTabbedShop()
    {
        UI::ShopUIOld& screen = LoadTabbedShop();
        EXPECT_NE(ScreenManager().OpenUI<UI::ShopUIOld>(), nullptr);
        Step(2);
        return screen;
    }

    // The test loops over tabs, while the screen has a separate getter for each list; this maps
    // one to the other.
    static UI::ShopSlotListUIBase* ListOf(UI::ShopUIOld& screen, Tab tab)
    {
        switch (tab)
        {
        case Tab::Recommended:
            return screen.RecommendedList();
        case Tab::Skins:
            return screen.SkinList();
        case Tab::Gem:
            return screen.GemList();
        case Tab::Gold:
            return screen.GoldList();
        // The loot box page has no product list, so the caller gets null and must check before
        // using it.
        case Tab::LootBox:
            break;
        }
        return nullptr;
    }
    // Reads the list's data, not its drawn rows, so records without a row are included. Each list
    // has a record type of its own, hence the chain of casts. A record of any other type is left
    // out without a failure and would show up as a missing id in the comparison.
    static std::vector<std::string> ListedIds(const UI::ShopSlotListUIBase& list)
    {
        std::vector<std::string> ids;
        for (const auto& record : list.ScrollList()->SlotData())
        {
            // Every list's record carries its product; the gem record stands for the four alike.
            if (const auto* gem = dynamic_cast<const UI::ShopGemSlotListUI::ShopGemSlotData*>(record.get()))
            {
                ids.push_back(gem->ProductData.ProductId);
            }
            else if (const auto* gold =
                         dynamic_cast<const UI::ShopGoldSlotListUI::ShopGoldSlotData*>(record.get()))
            {
                ids.push_back(gold->ProductData.ProductId);
            }
            else if (const auto* skin =
                         dynamic_cast<const UI::ShopSkinSlotListUI::ShopSkinSlotData*>(record.get()))
            {
                ids.push_back(skin->ProductData.ProductId);
            }
            else if (const auto* recommended =
                         dynamic_cast<const UI::ShopRecommendedSlotListUI::ShopRecommendedSlotData*>(
                             record.get()))
            {
                ids.push_back(recommended->ProductData.ProductId);
            }
        }
        return ids;
    }
    // The row object showing the list's k-th record (the list shows its start).
    static Platform::GameObject& Row(const UI::ShopSlotListUIBase& list, std::size_t k)
    {
        // An index past the end is first recorded as a failure, and at() then throws, which ends
        // the test. The components are held through the slot interface, so dynamic_cast crosses
        // over to the component side to reach the game object.
        const auto& rows = list.ScrollList()->SlotComponents();
        EXPECT_LT(k, rows.size());
        return dynamic_cast<Platform::Component*>(rows.at(k))->gameObject();
    }
    // Finds a part whether it is shown or hidden, which the tests need in order to ask for
    // ActiveSelf(). A wrong path throws with the path in its message, and googletest reports that
    // as a failure of the test.
    static Platform::GameObject& Part(Platform::GameObject& row, const std::string& path)
    {
        Platform::Transform* found = row.transform().Find(path);
        if (found == nullptr)
        {
            throw std::runtime_error("the row has no " + path);
        }
        return found->gameObject();
    }
    static std::string PartText(Platform::GameObject& row, const std::string& path)
    {
        return Part(row, path).GetComponent<Platform::Text>()->GetText();
    }
    // Returns void so that it can assert. A fatal failure leaves just this function, so the caller
    // wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenGemTab(UI::ShopUIOld& screen)
    {
        Screens().Click("Center/ShopUIOld/Tabs/GemTab");
        Step(2);
        ASSERT_TRUE(screen.GemList()->ScrollList()->IsScrollListReady());
    }
};

// Seven products and a bundle are spread over the tabs to show the filters. A tab takes products
// by their kind, the recommended tab by their order value, and the skins tab also drops what the
// account owns. A product can be on two tabs, as gold_recommended is.
TEST_F(TabbedShop, OpensOnTheLootBoxTabAndEachTabListsTheProductsItAcceptsInTableOrder)
{
    InstallProducts({
        TabbedProduct("gem_a", ProductDisplayType::Gem, CurrencyType::Gold, 100),
        TabbedProduct("gold_recommended", ProductDisplayType::Gold, CurrencyType::Gem, 10, "rw_gold_200", 0),
        TabbedProduct("skin_102", ProductDisplayType::RunnerSkin, CurrencyType::Gem, 120, "rw_skin_102"),
        TabbedProduct("gold_b", ProductDisplayType::Gold, CurrencyType::Gem, 20),
        TabbedProduct("skin_302", ProductDisplayType::RunnerSkin, CurrencyType::Gem, 120, "rw_skin_302"),
        TabbedProduct("gem_recommended", ProductDisplayType::Gem, CurrencyType::Gold, 300, "rw_gem_10", 2),
        TabbedProduct("skin_103", ProductDisplayType::RunnerSkin, CurrencyType::Gem, 150, "rw_skin_103"),
    });
    // A bundle goes as soon as one of its skins (202) is owned.
    auto bundle = TabbedProduct("bundle_302_202", ProductDisplayType::RunnerSkin, CurrencyType::Gem, 200);
    // The skin not owned stands first and the owned one second, so a filter that looked at the
    // first reward alone would wrongly keep the bundle.
    bundle->RewardIds = {"rw_skin_302", "rw_skin_202"};
    // InstallProducts() replaces the whole catalogue. To add the bundle, the present products are
    // copied out of the table and installed again with the bundle behind them.
    std::vector<std::shared_ptr<Engine::Data::ProductData>> withBundle;
    for (const auto& [id, product] : Engine::Data::DataManager::Instance().Products())
    {
        withBundle.push_back(std::make_shared<Engine::Data::ProductData>(*product));
    }
    withBundle.push_back(bundle);
    InstallProducts(withBundle);

    UI::ShopUIOld& screen = OpenTabbedShop();
    // Goes over all five tabs, so a second toggle that is on by mistake is caught too.
    for (const Tab tab : {Tab::Recommended, Tab::LootBox, Tab::Skins, Tab::Gem, Tab::Gold})
    {
        EXPECT_EQ(screen.TabToggle(tab)->IsOn(), tab == Tab::LootBox) << static_cast<int>(tab);
    }
    EXPECT_TRUE(Screens().Shown("Center/ShopUIOld/Pages/LootBoxPage"));

    struct Case
    {
        Tab tab;
        const char* toggle;
        const char* page;
        std::vector<std::string> ids;
    };
    // The skins tab ends up with two of four: skin_102 is owned, and the bundle is gone because of
    // 202. The ids are in the order of the installed table, and the first of them is also used
    // below to look up the price expected in the first row.
    const std::vector<Case> cases{
        {Tab::Gem, "GemTab", "GemPage", {"gem_a", "gem_recommended"}},
        {Tab::Gold, "GoldTab", "GoldPage", {"gold_recommended", "gold_b"}},
        {Tab::Recommended, "RecommendedTab", "RecommendedPage", {"gold_recommended", "gem_recommended"}},
        {Tab::Skins, "SkinsTab", "SkinsPage", {"skin_302", "skin_103"}},
    };
    for (const Case& c : cases)
    {
        Screens().Click(std::string("Center/ShopUIOld/Tabs/") + c.toggle);
        Step(2);
        UI::ShopSlotListUIBase* list = ListOf(screen, c.tab);
        ASSERT_NE(list, nullptr);
        // The vectors are compared whole, so a missing, extra or misplaced product fails alike.
        EXPECT_EQ(ListedIds(*list), c.ids) << c.toggle;
        EXPECT_TRUE(screen.TabToggle(c.tab)->IsOn()) << c.toggle;
        EXPECT_FALSE(screen.TabToggle(Tab::LootBox)->IsOn()) << c.toggle << ": one tab at a time";
        EXPECT_TRUE(Screens().Shown(std::string("Center/ShopUIOld/Pages/") + c.page)) << c.toggle;
        EXPECT_FALSE(Screens().Shown("Center/ShopUIOld/Pages/LootBoxPage")) << c.toggle;
        // The first row shows the first record's price.
        EXPECT_EQ(PartText(Row(*list, 0), "Buy/Price"),
                  std::to_string(static_cast<int>(
                      Engine::Data::DataManager::Instance().Products().At(c.ids.front())->Price)))
            << c.toggle;
    }

    // A tab rebuilds its list from the product table as it is then.
    InstallProducts({TabbedProduct("gem_only", ProductDisplayType::Gem, CurrencyType::Gold, 5)});
    // The loop ended on the skins tab, so this click is a real change of tab and makes the gem
    // list build again.
    Screens().Click("Center/ShopUIOld/Tabs/GemTab");
    Step(2);
    EXPECT_EQ(ListedIds(*screen.GemList()), std::vector<std::string>{"gem_only"});
}

// Each case becomes a gem product and also holds what its row has to show. The cases vary label,
// discount, buy limit and end time, and each row is checked for the parts that must be hidden as
// well as for those shown.
TEST_F(TabbedShop, RowsDrawTheirProductsPriceLabelBuyLimitAndExpiration)
{
    using std::chrono::hours;
    using std::chrono::minutes;
    // Taken once and used both for the products' end times and for the rows' clock, so the time
    // left is exact and does not depend on how long the test runs.
    const auto now = std::chrono::system_clock::now();
    struct Case
    {
        const char* label;
        ProductLabel mark;
        double price;
        double originalPrice;
        int salePercent;
        int buyLimit;
        // Left empty, the product keeps the unlimited expiration that TabbedProduct() gave it.
        std::optional<std::chrono::system_clock::duration> expiresIn;
        // What the row shows.
        std::string priceText;
        // Null means that none of the three marks is shown. For the two texts below, an empty
        // string means that the widget is hidden.
        const char* shownMark;
        bool discount;
        std::string buyLimitText;
        std::string expirationText;
    };
    // The values sit where formatting shows: 99.5 is written as "100", 53 hours 30 minutes split
    // into 2 days (48 hours), 5 hours and 30 minutes, and 60 from 100 is 40 percent off. A limit
    // of 0 is still written out, while -1 hides the text.
    const std::vector<Case> cases{
        {"plain, unlimited, no end", ProductLabel::None, 99.5, 0, 0, -1, std::nullopt, "100", nullptr, false,
         "", ""},
        {"bonus with 3 left", ProductLabel::Bonus, 40, 0, 0, 3, std::nullopt, "40", "BonusLabel", false,
         WithArgument(Localized(UI::ShopGemSlotUI::kBuyLimitCountKey), "3"), ""},
        {"hot ending in two days", ProductLabel::Hot, 40, 0, 0, -1, hours(53) + minutes(30), "40", "HotLabel",
         false, "", "2D 5H 30M"},
        {"on sale", ProductLabel::Sale, 60, 100, 40, 0, std::nullopt, "<color=green>60</color>", "SaleLabel",
         true, WithArgument(Localized(UI::ShopGemSlotUI::kBuyLimitCountKey), "0"), ""},
    };
    std::vector<std::shared_ptr<Engine::Data::ProductData>> products;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        // The gem tab keeps the table's order, so product i is drawn in row i and the check below
        // can pair rows and cases by index.
        auto product =
            TabbedProduct("gem_" + std::to_string(i), ProductDisplayType::Gem, CurrencyType::Gold, c.price);
        product->Label = c.mark;
        product->OriginalPrice = c.originalPrice;
        product->SalesPercent = c.salePercent;
        product->BuyLimitCount = c.buyLimit;
        if (c.expiresIn)
        {
            product->Expiration = now + *c.expiresIn;
        }
        products.push_back(product);
    }
    InstallProducts(products);
    UI::ShopUIOld& screen = OpenTabbedShop();
    ASSERT_NO_FATAL_FAILURE(OpenGemTab(screen));
    // The rows count down on a clock that stands still at the moment the products were made.
    for (Core::UI::ISlotUI* slot : screen.GemList()->ScrollList()->SlotComponents())
    {
        // With the real clock, some time would have passed since now was taken, and the hot row
        // could already read 29 minutes. The lambda copies now, so it stays valid as long as the
        // row keeps it.
        dynamic_cast<UI::ShopGemSlotUI*>(slot)->SetUtcClock([now] { return now; });
    }
    // The rows write their texts while stepping; this lets them do so with the fixed clock before
    // anything is read.
    Step();

    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        Platform::GameObject& row = Row(*screen.GemList(), i);
        EXPECT_EQ(PartText(row, "Buy/Price"), c.priceText) << c.label;
        EXPECT_EQ(PartText(row, "Name"), Localized("product_skin_102_name")) << c.label;
        EXPECT_TRUE(Part(row, "Buy/Currency").ActiveSelf()) << c.label;
        for (const char* mark : {"BonusLabel", "HotLabel", "SaleLabel"})
        {
            // The null check comes first because a std::string must not be built from a null
            // pointer. Every mark is compared in every row, so one shown too many fails as well.
            EXPECT_EQ(Part(row, std::string("Buy/") + mark).ActiveSelf(),
                      c.shownMark != nullptr && std::string(c.shownMark) == mark)
                << c.label << ": " << mark;
        }
        EXPECT_EQ(Part(row, "Buy/DiscountLayer").ActiveSelf(), c.discount) << c.label;
        if (c.discount)
        {
            EXPECT_EQ(PartText(row, "Buy/DiscountLayer/OriginalPrice"), "100") << c.label;
            EXPECT_EQ(PartText(row, "Buy/SaleLabel/Percent"), "-40%") << c.label;
        }
        EXPECT_EQ(Part(row, "BuyLimit").ActiveSelf(), !c.buyLimitText.empty()) << c.label;
        if (!c.buyLimitText.empty())
        {
            EXPECT_EQ(PartText(row, "BuyLimit"), c.buyLimitText) << c.label;
        }
        EXPECT_EQ(Part(row, "Expiration").ActiveSelf(), !c.expirationText.empty()) << c.label;
        if (!c.expirationText.empty())
        {
            EXPECT_EQ(PartText(row, "Expiration"), c.expirationText) << c.label;
        }
    }

    // Past its expiration the row keeps the last time it wrote.
    const std::size_t hot = 2;
    auto* hotRow = dynamic_cast<UI::ShopGemSlotUI*>(screen.GemList()->ScrollList()->SlotComponents()[hot]);
    // 53 hours 29 minutes into the 53 hours 30 minutes leaves one minute, so the row must read "0D
    // 0H 1M". This is the text that has to survive the next step, where 60 hours is past the end.
    hotRow->SetUtcClock([now] { return now + std::chrono::hours(53) + std::chrono::minutes(29); });
    Step();
    EXPECT_EQ(PartText(Row(*screen.GemList(), hot), "Expiration"), "0D 0H 1M");
    hotRow->SetUtcClock([now] { return now + std::chrono::hours(60); });
    Step();
    EXPECT_EQ(PartText(Row(*screen.GemList(), hot), "Expiration"), "0D 0H 1M");
}

// One product and the expected result of tapping its row. The outcomes are a notice that refuses,
// a question that leads to a purchase or to another tab, or a purchase without a question; the
// fields for the other outcomes stay null, empty or false.
struct TabbedBuyCase
{
    const char* name;
    CurrencyType currency;
    double price;
    int buyLimit;
    // What the tap shows: a notice (by its text key), a question, or nothing.
    const char* notice;
    std::optional<LocalizationKey> question;
    // The question names the product.
    bool namesProduct;
    // The question answered yes.
    bool buysOnYes;
    // The charge question's yes lands on this tab.
    std::optional<Tab> chargeTab;
    // Bought at once, without a question.
    bool boughtAtOnce;
};

// Lets googletest print the case by its name in its messages; without this operator it would print
// the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TabbedBuyCase& c)
{
    return out << c.name;
}

class TabbedShopBuying : public TabbedShop, public ::testing::WithParamInterface<TabbedBuyCase>
{
};

// Runs every case through the same path, from the tap to the server's record. Each expected
// outcome is checked together with the absence of the others: without a question no dialog may be
// open, and without a purchase no request may have arrived.
TEST_P(TabbedShopBuying, ARowsTapGoesThroughItsChecksInOrder)
{
    const TabbedBuyCase& c = GetParam();
    // The account holds 1200 gold and 30 gems.
    // A recommended gem pack, bought from the recommended tab.
    auto product = TabbedProduct("gem_pack", ProductDisplayType::Gem, c.currency, c.price, "rw_gem_10", 0);
    // Set afterwards, because TabbedProduct() takes no buy limit and fills in -1.
    product->BuyLimitCount = c.buyLimit;
    InstallProducts({product});
    UI::ShopUIOld& screen = OpenTabbedShop();
    // Starting on the recommended tab makes the charge cases meaningful: landing on the gold or
    // gem tab is then a visible switch, which the end of the test checks on both toggles.
    Screens().Click("Center/ShopUIOld/Tabs/RecommendedTab");
    Step(2);

    // A pointer press and release at the centre of the row, not a click on its buy button, so the
    // row itself has to react.
    Tap(Row(*screen.RecommendedList(), 0));
    if (c.notice != nullptr)
    {
        EXPECT_TRUE(NoticeShows(Localized(c.notice)));
    }
    if (c.question)
    {
        // The purchase question has a placeholder for the product's name, which is filled in here;
        // the charge questions are compared as they are.
        const std::string asked = Localized(*c.question);
        ASSERT_TRUE(
            DialogShows(c.namesProduct ? WithArgument(asked, Localized("product_skin_102_name")) : asked));
        // Every question is answered with yes. What follows depends on the case: a purchase, or a
        // jump to the tab where the missing currency is sold.
        Screens().Click(kDialogConfirm);
    }
    else
    {
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    }
    if (c.buysOnYes || c.boughtAtOnce)
    {
        // The request reaches the server some steps after the tap or the yes, so the test steps
        // until it is recorded. In the other branch there is nothing to wait for, so a fixed ten
        // steps give a stray request its chance.
        ASSERT_TRUE(StepUntilTrue([&] { return PurchasedIds().size() == 1; }));
        EXPECT_EQ(PurchasedIds().front(), "gem_pack");
    }
    else
    {
        Step(10);
        EXPECT_TRUE(PurchasedIds().empty());
    }
    if (c.chargeTab)
    {
        EXPECT_TRUE(screen.TabToggle(*c.chargeTab)->IsOn());
        EXPECT_FALSE(screen.TabToggle(Tab::Recommended)->IsOn());
    }
}

// The balance is 1200 gold and 30 gems. At 1200 gold the product can be bought, at 1201 the charge
// question comes, and 31 gems are likewise one too many. A price of 0 still asks first, unlike in
// the skin preview, where a free skin is bought at once. The sold out product costs 100 gold, so
// its limit of 0 and not the balance refuses it.
INSTANTIATE_TEST_SUITE_P(
    Checks, TabbedShopBuying,
    ::testing::Values(
        TabbedBuyCase{"SoldOut", CurrencyType::Gold, 100, 0, "shopui_buy_limit_count_exceeded", std::nullopt,
                      false, false, std::nullopt, false},
        TabbedBuyCase{"RealMoneyIsRefusedWithoutACall", CurrencyType::Cash, 5, -1,
                      "ui_purchase_not_available", std::nullopt, false, false, std::nullopt, false},
        TabbedBuyCase{"RunnerMaterialAtOnce", CurrencyType::RunnerMaterial, 70, -1, nullptr, std::nullopt,
                      false, false, std::nullopt, true},
        TabbedBuyCase{"FreeGoldStillAsks", CurrencyType::Gold, 0, -1, nullptr,
                      LocalizationKey::SHOPUI_PURCHASE_PRODUCT, true, true, std::nullopt, false},
        TabbedBuyCase{"GoldAtTheBalance", CurrencyType::Gold, 1200, -1, nullptr,
                      LocalizationKey::SHOPUI_PURCHASE_PRODUCT, true, true, std::nullopt, false},
        TabbedBuyCase{"GoldAboveTheBalanceChargesOnTheGoldTab", CurrencyType::Gold, 1201, -1, nullptr,
                      LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT, false, false, Tab::Gold, false},
        TabbedBuyCase{"GemsAboveTheBalanceChargeOnTheGemTab", CurrencyType::Gem, 31, -1, nullptr,
                      LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT, false, false, Tab::Gem, false}),
    [](const ::testing::TestParamInfo<TabbedBuyCase>& info) { return std::string(info.param.name); });

// Both products are listed as skins and are within the balance. What happens on a tap depends on
// the first reward: a skin opens its preview, while gold goes through the purchase question like a
// row of the other tabs.
TEST_F(TabbedShop, ASkinRowOpensThePreviewOfItsSkinAndAnyOtherProductIsBought)
{
    InstallProducts({
        TabbedProduct("skin_302", ProductDisplayType::RunnerSkin, CurrencyType::Gem, 25, "rw_skin_302"),
        // Listed as a skin product, though its first reward is gold.
        TabbedProduct("gold_as_skin", ProductDisplayType::RunnerSkin, CurrencyType::Gold, 100, "rw_gold_200"),
    });
    UI::ShopUIOld& screen = OpenTabbedShop();
    Screens().Click("Center/ShopUIOld/Tabs/SkinsTab");
    Step(2);
    // The extra parentheses keep the comma between the ids from being read as a separator of macro
    // arguments. The order matters, because the taps below pick the rows by index.
    ASSERT_EQ(ListedIds(*screen.SkinList()), (std::vector<std::string>{"skin_302", "gold_as_skin"}));

    Tap(Row(*screen.SkinList(), 0));
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::SkinPreviewPopupUI>());
    auto* preview = ScreenManager().GetUI<UI::SkinPreviewPopupUI>();
    // Fatal, because the skin's id is read through this pointer on the next line.
    ASSERT_NE(preview->SkinData(), nullptr);
    EXPECT_EQ(preview->SkinData()->ID, 302);
    ASSERT_TRUE(preview->ProductData().has_value());
    EXPECT_EQ(preview->ProductData()->ProductId, "skin_302") << "the skin's own product";
    EXPECT_FALSE(preview->HasAfterPurchase());
    // The preview lies in a layer of its own over the shop. It is closed before the second row is
    // tapped, so that the tap lands on the row.
    ScreenManager().CloseUI<UI::SkinPreviewPopupUI>();
    Step();

    Tap(Row(*screen.SkinList(), 1));
    ASSERT_TRUE(DialogShows(WithArgument(Localized(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
                                         Localized("product_skin_102_name"))));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return PurchasedIds().size() == 1; }));
    EXPECT_EQ(PurchasedIds().front(), "gold_as_skin");
}

// An empty catalogue is enough, since the back button does not depend on any product.
TEST_F(TabbedShop, TheBackButtonClosesTheShop)
{
    InstallProducts({});
    OpenTabbedShop();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::ShopUIOld>());
    Screens().Click("Center/ShopUIOld/BackButton");
    // Steps until the screen is gone instead of expecting it after a fixed number of steps, so the
    // test does not depend on how long closing takes.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::ShopUIOld>(); }));
}

} // namespace
} // namespace Vantrel::Testing::Locker
