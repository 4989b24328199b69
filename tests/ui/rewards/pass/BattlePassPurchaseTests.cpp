// The pass purchase popup and the step skip: the tiers and products offered per player tier, the popup
// closing itself with nothing to offer and after the last tier is bought, and the skip's gem check, confirm
// text, purchase call and price text.

#include "tests/ui/rewards/pass/BattlePassScreenFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/ProductData.h"
#include "framework/tools/ClassTypeReference.h"
#include "platform/ui/Button.h"
#include "tests/support/backend/LogCapture.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassSkipPanel.h"
#include "ui/shop/ShopBattlePassSlotUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::BattlePassType;
using UI::Lobby::BattlePass::BattlePassProductPopupUI;
using UI::Lobby::BattlePass::BattlePassSkipPanel;
using Products = BattlePassProductPopupUI::PurchasableBattlePassProducts;

// Adds the popup and the skip panel to the pass screen fixture. The helpers look the UI up by type
// or path at each call, so they need the lobby to have been entered first.
class BattlePassPurchaseScreen : public BattlePassScreenFixture
{
protected:
    // Reduces the offer to product ids keyed by the tier each product grants, so a whole offer can
    // be compared with a literal map.
    static std::map<BattlePassType, std::string> Offered(BattlePassType tier)
    {
        std::map<BattlePassType, std::string> ids;
        for (const auto& [granted, product] : Products::GetPurchasableProductMap(tier))
        {
            ids[granted] = product->ProductId;
        }
        return ids;
    }
    // Takes the popup's object name from the live instance, so the path survives a renamed prefab
    // but still expects the popup under "Center".
    std::string InPopup(const std::string& path)
    {
        auto* popup = ScreenManager().GetUI<BattlePassProductPopupUI>();
        EXPECT_NE(popup, nullptr) << "the lobby has no pass purchase popup";
        return "Center/" + popup->gameObject().Name() + "/Panel/" + path;
    }
    bool PopupOpen() { return ScreenManager().IsOpenedUI<BattlePassProductPopupUI>(); }
    BattlePassSkipPanel& Skip()
    {
        return Screens().Get<BattlePassSkipPanel>(InPage("Track/Content/SkipPanel"));
    }
    // The popup opened and given its frame to settle (it closes itself at once with nothing to offer).
    void OpenPopup()
    {
        ScreenManager().OpenUI<BattlePassProductPopupUI>();
        Step(3);
    }
};

// The same granted tier can come from different products: VVIP is sold as battle_pass_vvip to a
// Normal player and as battle_pass_vvip_upgrade to a VIP. A player with the top tier, or with
// None, gets an empty offer.
TEST_F(BattlePassPurchaseScreen, EachTierIsOfferedTheProductsOfTheTiersAboveIt)
{
    // A fatal failure inside a helper only leaves that helper, so the macro is needed to stop the
    // test here as well.
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    struct Case
    {
        const char* label;
        BattlePassType tier;
        std::map<BattlePassType, std::string> offered;
    };
    const std::vector<Case> cases{
        {"Normal",
         BattlePassType::Normal,
         {{BattlePassType::VIP, "battle_pass_vip"}, {BattlePassType::VVIP, "battle_pass_vvip"}}},
        {"VIP", BattlePassType::VIP, {{BattlePassType::VVIP, "battle_pass_vvip_upgrade"}}},
        {"VVIP", BattlePassType::VVIP, {}},
        {"None", BattlePassType::None, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Offered(c.tier), c.offered);
    }

    // A pass content no product grants is not offered.
    std::vector<CatalogueRow> catalogue = PassCatalogue();
    std::erase_if(catalogue, [](const CatalogueRow& row) { return row.id == "battle_pass_vvip"; });
    // Changing the server's answer does not change the offer by itself. The client has to fetch
    // the catalogue again and the fetch must be complete before the offer is read.
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(catalogue)));
    Platform::Task<Engine::IFrontendServiceClient::Catalog> fetched = client->GetCatalog();
    ASSERT_TRUE(StepUntilTrue([&] { return fetched.IsCompleted(); }));
    // The upgrade product also grants VVIP, but it must not step in for the missing full product
    // when the player is Normal.
    EXPECT_EQ(Offered(BattlePassType::Normal),
              (std::map<BattlePassType, std::string>{{BattlePassType::VIP, "battle_pass_vip"}}));
}

TEST_F(BattlePassPurchaseScreen, ThePopupShowsASlotPerOfferedTierAndClosesItselfWithNothingToOffer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    struct Case
    {
        const char* label;
        Engine::BattlePassType tier;
        bool open;
        const char* vipPrice;
        const char* vvipPrice;
    };
    // A null price means the slot must be hidden. The VVIP slot shows 600 to a Normal player and
    // 300 to a VIP, so the price also tells which of the two products the slot holds.
    const std::vector<Case> cases{
        {"Normal", Engine::BattlePassType::Normal, true, "300", "600"},
        {"VIP", Engine::BattlePassType::VIP, true, nullptr, "300"},
        {"VVIP", Engine::BattlePassType::VVIP, false, nullptr, nullptr},
        {"None", Engine::BattlePassType::None, false, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The tier is set on the account before the popup opens, since the popup works out its
        // offer and whether to stay open from there.
        Account().BattlePass.Type = c.tier;
        OpenPopup();
        ASSERT_EQ(PopupOpen(), c.open);
        if (!c.open)
        {
            continue;
        }
        for (const auto& [slot, price] :
             {std::pair{"Slot_VIP", c.vipPrice}, std::pair{"Slot_VVIP", c.vvipPrice}})
        {
            SCOPED_TRACE(slot);
            EXPECT_EQ(Screens().Shown(InPopup(slot)), price != nullptr);
            if (price != nullptr)
            {
                EXPECT_EQ(Screens().Text(InPopup(std::string(slot) + "/Buy/Price")), price);
                EXPECT_TRUE(
                    Screens().Get<Platform::Button>(InPopup(std::string(slot) + "/Buy")).Interactable());
            }
        }
        // Each case has to close its popup, or the next one would find it open already and could
        // pass without opening it.
        Screens().Click(InPopup("CloseButton"));
        ASSERT_TRUE(StepUntilTrue([&] { return !PopupOpen(); }));
    }
}

// The shop card knows the popup only by a class name held in a string constant, which the compiler
// cannot check against the class. This test ties the two together and then opens the popup by the
// type found.
TEST_F(BattlePassPurchaseScreen, TheShopsPassCardFindsThePopupByItsClassName)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    const Tools::ClassTypeReference popup{std::string(UI::ShopBattlePassSlotUI::kProductPopup)};
    ASSERT_NE(popup.Type(), nullptr);
    EXPECT_EQ(popup.Type()->Index(), std::type_index(typeid(BattlePassProductPopupUI)));
    ASSERT_NE(ScreenManager().OpenUI(popup.Type()->Index()), nullptr);
    Step(2);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(BattlePassPurchaseScreen, BuyingTheLastTierClosesThePopupAndHidesTheActivateButton)
{
    PassState pass;
    pass.tier = "VIP";
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    // The backend sells the upgrade: the account it answers holds the top tier.
    PassState upgraded = pass;
    upgraded.tier = "VVIP";
    frontend::PurchaseResponse bought;
    *bought.mutable_userstate() = StateOf(upgraded);
    // Queued before any click, so that the answer is waiting when the purchase call arrives.
    server.Enqueue(kPurchaseCall, CallScript().Answer(bought));

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_TRUE(Screens().Shown(InPage("ActivateButton")));
    Screens().Click(InPage("ActivateButton"));
    ASSERT_TRUE(StepUntilTrue([&] { return PopupOpen(); }));
    Step(2);
    // Purchases are counted from here, so the check below is for exactly one new call whatever was
    // recorded before.
    const std::size_t purchases = server.Calls(kPurchaseCall).size();
    Screens().Click(InPopup("Slot_VVIP/Buy"));
    ASSERT_TRUE(StepUntilTrue([&] { return !PopupOpen(); })) << "nothing is left to offer";
    // Fatal, because back() below reads the newest recorded call and would otherwise be read from
    // an empty or outdated list.
    ASSERT_EQ(server.Calls(kPurchaseCall).size(), purchases + 1);
    EXPECT_EQ(server.Calls(kPurchaseCall).back().Request<frontend::PurchaseRequest>().productid(),
              "battle_pass_vvip_upgrade");
    // The tier comes from the user state in the purchase answer; the test itself never sets VVIP
    // on the account.
    EXPECT_EQ(Account().BattlePass.Type, Engine::BattlePassType::VVIP);
    EXPECT_FALSE(Screens().Shown(InPage("ActivateButton"))) << "the window was refreshed";
}

// Walks one panel through three outcomes of the same click: a notice during a lobby session, the
// gem dialog outside one, and the purchase once there are enough gems.
TEST_F(BattlePassPurchaseScreen, TheSkipChecksTheGemsAsksWithTheProductsTextAndBuysTheSkip)
{
    PassState pass;
    pass.level = 5;
    // One gem below the price of 150, so the comparison is tested at its edge; 150 exactly must be
    // enough further down.
    pass.gems = 149;
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(ScrolledTo(4));
    Skip().SetPanel();
    // Fatal, because the cost and the clicks below rest on the panel having found its product.
    ASSERT_NE(Skip().StepSkipProduct(), nullptr);
    // The catalogue prices the skip at 150.0: a whole number.
    EXPECT_EQ(Screens().Text(InPage("Track/Content/SkipPanel/Cost")), "150");
    const std::string skip = InPage("Track/Content/SkipPanel");
    ASSERT_TRUE(Screens().Shown(skip));
    const std::size_t purchases = server.Calls(kPurchaseCall).size();

    // 149 gems in a lobby session: refused with the notice.
    launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    Screens().Click(skip);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    EXPECT_EQ(Screens().Text(kNoticeMessage),
              Engine::Data::LocalizationKeyExtension::Get(
                  Engine::Data::LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY));
    // The notice is closed before the next click, so that whatever opens then is known to come
    // from it.
    ScreenManager().CloseUI<UI::AnnouncementUI>();
    Step(2);

    // Outside one: the way to the gem shop.
    launcher->SetLobbySessionState(Engine::LobbySessionState::None);
    Screens().Click(skip);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Not enough gems.");
    Screens().Click("Top/CommonDialogUI/Panel/CancelButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    EXPECT_EQ(server.Calls(kPurchaseCall).size(), purchases) << "no purchase without the gems";

    // With 150 gems: the product's text with the price, then the purchase of the skip itself.
    Account().SetGem(150);
    PassState skipped = pass;
    skipped.level = 6;
    skipped.gems = 0;
    frontend::PurchaseResponse bought;
    *bought.mutable_userstate() = StateOf(skipped);
    // The delay keeps the purchase in flight for a while, so the test has to wait for the purchase
    // itself and cannot rely on a few steps.
    server.Enqueue(kPurchaseCall, CallScript().Delay(std::chrono::milliseconds(500)).Answer(bought));
    Screens().Click(skip);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Buy for 150?");
    Screens().Click(kDialogConfirm);
    // IsValid is asked first, since there is no purchase to ask about until the confirmation has
    // started one.
    ASSERT_TRUE(
        StepUntilTrue([&] { return Skip().Purchase().IsValid() && Skip().Purchase().IsCompleted(); }));
    // Gives the window some frames after the purchase to redraw, as the level and the panel's
    // place are read from the screen.
    Step(2);
    ASSERT_EQ(server.Calls(kPurchaseCall).size(), purchases + 1);
    EXPECT_EQ(server.Calls(kPurchaseCall).back().Request<frontend::PurchaseRequest>().productid(),
              "battle_pass_skip");
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "6") << "the window shows the new level";
    EXPECT_FLOAT_EQ(Screens().Place(skip).x, List().GetPositionXWithIndex(6)) << "the panel moved along";
}

// The first half lets the server refuse a confirmed purchase, the second takes the skip product
// out of the catalogue. The refusal leaves only a log line, while the missing product is shown to
// the player and no purchase is sent.
TEST_F(BattlePassPurchaseScreen,
       AFailedSkipIsLoggedAndTheWindowRefreshedAndAMissingProductShowsTheCatalogueError)
{
    PassState pass;
    pass.level = 5;
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(ScrolledTo(4));
    const std::string skip = InPage("Track/Content/SkipPanel");
    Skip().SetPanel();
    LogCapture log;
    server.Enqueue(kPurchaseCall, CallScript().Fail(grpc::StatusCode::FAILED_PRECONDITION, "sold out"));
    // The window was drawn at level 5 and the account is changed behind its back. The refused
    // purchase brings no new state, so a 4 on screen can only come from a refresh that also runs
    // after a failure.
    Account().BattlePass.Level = 4;
    Screens().Click(skip);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(
        StepUntilTrue([&] { return Skip().Purchase().IsValid() && Skip().Purchase().IsCompleted(); }));
    Step(2);
    // The purchase ends completed but not faulted, which shows that the error is handled within it
    // and not passed on to whoever waits for it.
    EXPECT_FALSE(Skip().Purchase().IsFaulted()) << "the failure goes no further";
    EXPECT_TRUE(log.Logged("Error occured while purchasing battle pass skip : "));
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "4") << "the window was refreshed";
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "nothing is shown";

    // No skip product in the catalogue: the button shows the catalogue error.
    std::vector<CatalogueRow> catalogue = PassCatalogue();
    std::erase_if(catalogue, [](const CatalogueRow& row) { return row.id == "battle_pass_skip"; });
    server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(catalogue)));
    Platform::Task<Engine::IFrontendServiceClient::Catalog> fetched = client->GetCatalog();
    ASSERT_TRUE(StepUntilTrue([&] { return fetched.IsCompleted(); }));
    // The panel picks its product in SetPanel, so it is called again once the new catalogue has
    // arrived. The product then becomes null.
    Skip().SetPanel();
    EXPECT_EQ(Skip().StepSkipProduct(), nullptr);
    const std::size_t purchases = server.Calls(kPurchaseCall).size();
    Screens().Click(skip);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    EXPECT_EQ(Screens().Text(kNoticeMessage),
              Engine::Data::LocalizationKeyExtension::Get(
                  Engine::Data::LocalizationKey::ERROR_MSG_FAILED_TO_GET_CATALOG));
    // The count was taken after the refused purchase, so equality shows that this click sent
    // nothing to the server.
    EXPECT_EQ(server.Calls(kPurchaseCall).size(), purchases);
}

} // namespace
} // namespace Vantrel::Testing
