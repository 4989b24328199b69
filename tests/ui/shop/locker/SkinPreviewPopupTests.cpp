// The skin preview popup in the lobby with its shipped prefab: what it shows of a skin and its product, the
// buy button's checks and purchases over gRPC to the scripted server, the charge question landing on the
// shop's currency section, and the model turned by dragging.
#include "LockerScreenFixture.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/GameConfigOverride.h"
#include "ui/shop/SkinPreviewPopupUI.h"
#include "ui/shop/SkinPreviewRotator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing::Locker
{
namespace
{

using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;
using UI::SkinPreviewPopupUI;

// Widget() puts this path in front of a widget's own, so the tests name widgets relative to the
// popup's panel and a renamed panel is changed in one place.
constexpr const char* kPreviewPanel = "Top/SkinPreviewPopupUI/Panel";

// Shared steps of the popup tests. A test installs its products first, opens the popup through
// OpenPreview(), then reads widgets by path or asks the popup object itself. Popup() dereferences
// what the screen manager returns without a check, and the tests also call it after the popup was
// closed, so they rely on a closed popup still being held there.
class SkinPreviewScreen : public LockerScreenFixture
{
protected:
    std::string Widget(const std::string& path) const { return std::string(kPreviewPanel) + "/" + path; }
    bool PopupOpen() { return ScreenManager().IsOpenedUI<SkinPreviewPopupUI>(); }
    SkinPreviewPopupUI& Popup() { return *ScreenManager().GetUI<SkinPreviewPopupUI>(); }
    // The step after Open() comes before any widget is read. An unknown skin has closed the popup
    // again by the time this returns, so a test that needs the popup must check for it.
    void OpenPreview(int skinId, std::function<void()> afterPurchase = {})
    {
        SkinPreviewPopupUI::Open(skinId, std::move(afterPurchase));
        Step();
    }
    void TapBuy() { Screens().Click(Widget("BuyButton")); }
    bool BuyInteractable() { return Screens().Get<Platform::Button>(Widget("BuyButton")).Interactable(); }
};

// The price of 120 gems is also above the 30 gems held, but a price out of reach leaves the button
// usable, since the charge question is asked by tapping it. What disables the button here is that
// the skin is owned.
TEST_F(SkinPreviewScreen, AnOwnedSaleSkinShowsItsRunnerPriceAndMarksButCannotBeBought)
{
    // Runner 1 owns skin 102; its product is on sale at 120 gems from 200.
    auto product = SkinProduct("skin_102", 102, CurrencyType::Gem, 120);
    // The three sale values are set by hand and have to agree: 120 from 200 is 40 percent off,
    // which the label shows as "-40%".
    product->OriginalPrice = 200;
    product->SalesPercent = 40;
    product->Label = Engine::Data::ProductLabel::Sale;
    // A real limit of 3 gives the hidden BuyLimit widget below its meaning; with the helper's
    // default of -1 there would be no count to show anyway.
    product->BuyLimitCount = 3;
    InstallProducts({product});
    OpenPreview(102);
    ASSERT_TRUE(PopupOpen());

    EXPECT_EQ(Screens().Text(Widget("HeroName")), Localized("hero_vuva_name"));
    EXPECT_EQ(Screens().Text(Widget("SkinName")), Localized("skin_102_name"))
        << "the skin's name, not the product's";
    EXPECT_EQ(Screens().Text(Widget("Tier")), Localized("skin_ui_tier_rare"));
    // A sale price is wrapped in a colour tag inside the text itself, so the comparison has to
    // include the tag.
    EXPECT_EQ(Screens().Text(Widget("BuyButton/Price")), "<color=green>120</color>");
    EXPECT_EQ(Screens().Text(Widget("BuyButton/DiscountLayer/OriginalPrice")), "200");
    EXPECT_EQ(Screens().Text(Widget("BuyButton/SaleLabel/Percent")), "-40%");
    EXPECT_TRUE(Screens().Find(Widget("BuyButton/SaleLabel")).ActiveSelf());
    EXPECT_TRUE(Screens().Find(Widget("BuyButton/DiscountLayer")).ActiveSelf());
    EXPECT_FALSE(Screens().Find(Widget("BuyButton/HotLabel")).ActiveSelf());
    EXPECT_TRUE(Screens().Find(Widget("BuyButton/Currency")).ActiveSelf());
    EXPECT_FALSE(Screens().Find(Widget("BuyLimit")).ActiveSelf()) << "the popup never shows the buy limit";
    EXPECT_FALSE(BuyInteractable());

    // The lobby model of the skin stands under the model parent, drawn on the UI layer, picture beside it.
    Platform::GameObject* model = Popup().RunnerModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform().Parent(), &Screens().Find(Widget("Preview/ModelParent")).transform());
    const int uiLayer = Platform::LayerMask::NameToLayer("UI");
    EXPECT_EQ(uiLayer, Platform::Canvas::kMeshLayer) << "the layer whose meshes canvases draw";
    const auto renderers = model->GetComponentsInChildren<Platform::Renderer>(true);
    // Without this check a model that has no renderers would pass the loop below without a single
    // comparison.
    ASSERT_FALSE(renderers.empty());
    for (const Platform::Renderer* renderer : renderers)
    {
        EXPECT_EQ(renderer->gameObject().Layer(), uiLayer);
    }
    EXPECT_TRUE(Screens().Find(Widget("Preview/RunnerImage")).ActiveSelf());
    EXPECT_TRUE(Screens().Find(Widget("Preview/ModelParent")).ActiveSelf());

    // A skin the account does not own can be bought; closing drops its model.
    OpenPreview(302);
    // The catalogue holds skin_102 and nothing else, so 302 has no product here and the button
    // still takes taps. Its state follows ownership, not whether there is something to sell;
    // ASkinWithoutProductIsNotForSaleAndTellsWhy covers what such a tap answers.
    EXPECT_TRUE(BuyInteractable());
    ScreenManager().CloseUI<SkinPreviewPopupUI>();
    Step();
    EXPECT_EQ(Popup().RunnerModel(), nullptr);
    EXPECT_FALSE(Popup().HasAfterPurchase());
}

// One price above the account's balance, with the text of the charge question that belongs to its
// currency.
struct PreviewChargeCase
{
    const char* name;
    CurrencyType currency;
    double price;
    LocalizationKey question;
};

// TEST_P needs a fixture that also carries the parameter, and googletest does not let TEST_F and
// TEST_P share one suite, so the parameterized test gets this class of its own.
class SkinPreviewCharge : public SkinPreviewScreen, public ::testing::WithParamInterface<PreviewChargeCase>
{
};

// Follows the charge path to its end: the price is marked as out of reach, the tap asks instead of
// buying, and the yes moves the player to the shop. At no point may a purchase leave the client or
// the opener's action run.
TEST_P(SkinPreviewCharge, APriceAboveTheBalanceAsksToChargeAndTheYesLandsOnTheCurrencySection)
{
    const PreviewChargeCase& c = GetParam();
    InstallProducts({SkinProduct("skin_302", 302, c.currency, c.price)});
    int afterPurchase = 0;
    OpenPreview(302, [&] { ++afterPurchase; });
    // The cast drops the decimals that std::to_string would write for a double: 5000 gives "5000",
    // not "5000.000000".
    EXPECT_EQ(Screens().Text(Widget("BuyButton/Price")), std::to_string(static_cast<int>(c.price)));
    EXPECT_EQ(Screens().ColorOf(Widget("BuyButton/Price")),
              Platform::Color(1.0f, 0x5A / 255.0f, 0x5A / 255.0f, 1.0f));
    EXPECT_TRUE(Screens().Find(Widget("BuyButton/Inpurchasable")).ActiveSelf());

    TapBuy();
    // This has to be fatal, because the click on the confirm button below needs the dialog to be
    // there.
    ASSERT_TRUE(DialogShows(Localized(c.question)));
    Screens().Click(kDialogConfirm);
    Step();
    EXPECT_FALSE(PopupOpen()) << "every other screen closes";
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    // SetUp parked the shop's panel far away from its sections, so this holds only if the yes
    // really moved the panel.
    EXPECT_TRUE(ShopOnCurrency());
    // A purchase sent by mistake would reach the server some steps later. The ten steps give it
    // time to be recorded before the list is expected to be empty.
    Step(10);
    EXPECT_TRUE(PurchasedIds().empty());
    EXPECT_EQ(afterPurchase, 0);
}

// The gem price of 31 is one above the 30 held, which pins the edge of the check, while 5000 gold
// is far above 1200. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Balances, SkinPreviewCharge,
                         ::testing::Values(PreviewChargeCase{"Gold", CurrencyType::Gold, 5000,
                                                             LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT},
                                           PreviewChargeCase{"Gems", CurrencyType::Gem, 31,
                                                             LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT}),
                         [](const ::testing::TestParamInfo<PreviewChargeCase>& info)
                         { return std::string(info.param.name); });

// The two rounds are the lower edges of being affordable: a price equal to the balance (1200 of
// 1200) and a price of zero with no gold at all. Both must go straight to the server without a
// dialog.
TEST_F(SkinPreviewScreen, AnAffordableOrFreeSkinIsBoughtAtOnceAndRunsTheOpenersAction)
{
    struct Case
    {
        const char* label;
        int gold;
        double price;
    };
    for (const Case& c : {Case{"affordable", 1200, 1200}, Case{"free with nothing", 0, 0}})
    {
        // Set anew in each round, because the answer to a purchase carries a whole account state
        // and the first round's balance cannot be relied on afterwards.
        HeldAccount().SetGold(c.gold);
        InstallProducts({SkinProduct("skin_302", 302, CurrencyType::Gold, c.price)});
        // The server keeps its recorded calls across the rounds, so each round compares with the
        // count from before its own tap.
        const std::size_t before = PurchasedIds().size();
        int afterPurchase = 0;
        OpenPreview(302, [&] { ++afterPurchase; });
        EXPECT_FALSE(Screens().Find(Widget("BuyButton/Inpurchasable")).ActiveSelf()) << c.label;
        TapBuy();
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>()) << c.label << ": no question";
        // The opener's action is what the test waits for, so the purchase has gone its full way
        // when the requests are counted. The condition asks for exactly 1; a second run of the
        // action before it is checked would not satisfy it.
        ASSERT_TRUE(StepUntilTrue([&] { return afterPurchase == 1; })) << c.label;
        ASSERT_EQ(PurchasedIds().size(), before + 1) << c.label;
        EXPECT_EQ(PurchasedIds().back(), "skin_302") << c.label;
        ScreenManager().CloseAllUI();
        Step();
    }
}

// In each case one thing alone stands in the way. The sold out product is refused by its limit of
// 0 with no session open, and the other has no limit (-1) but a hosted lobby session. Both cost
// 100 of the 1200 gold.
TEST_F(SkinPreviewScreen, RefusalsShowTheirMessageAndBuyNothing)
{
    struct Case
    {
        const char* label;
        int buyLimit;
        bool lobbySession;
        std::string message;
    };
    const std::vector<Case> cases{
        {"sold out", 0, false, Localized(SkinPreviewPopupUI::kBuyLimitExceededKey)},
        {"lobby session", -1, true, Localized(LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY)},
    };
    for (const Case& c : cases)
    {
        // Set in both branches, so that no case inherits the session state of the one before it.
        launcher->SetLobbySessionState(c.lobbySession ? Engine::LobbySessionState::HostInLobby
                                                      : Engine::LobbySessionState::None);
        // Affordable: the refusal does not depend on the balance.
        InstallProducts({SkinProduct("skin_302", 302, CurrencyType::Gold, 100, c.buyLimit)});
        OpenPreview(302);
        TapBuy();
        EXPECT_TRUE(NoticeShows(c.message)) << c.label;
        // Dismiss() takes away the notice on top; the popup below it is closed by the next call,
        // so the following case opens a fresh one.
        Dismiss();
        ScreenManager().CloseAllUI();
        Step();
    }
    launcher->SetLobbySessionState(Engine::LobbySessionState::None);
    // One wait after the loop serves both cases, since a request from either would stay in the
    // server's record.
    Step(10);
    EXPECT_TRUE(PurchasedIds().empty());
}

// With an empty catalogue the button turns into a sign: the price text says that the skin is not
// for sale, and currency icon and out-of-reach mark are off. It still takes the tap, which is how
// the player learns the reason.
TEST_F(SkinPreviewScreen, ASkinWithoutProductIsNotForSaleAndTellsWhy)
{
    InstallProducts({});
    struct Case
    {
        int skinId;
        std::string message;
    };
    // 103 names its purchase-fail text; 302 has none.
    for (const Case& c : {Case{103, Localized("skin_purchase_fail_event")},
                          Case{302, Localized(LocalizationKey::SKIN_PREVIEW_COMING_SOON)}})
    {
        OpenPreview(c.skinId);
        EXPECT_EQ(Screens().Text(Widget("BuyButton/Price")), Localized(SkinPreviewPopupUI::kNotForSaleKey));
        EXPECT_FALSE(Screens().Find(Widget("BuyButton/Currency")).ActiveSelf());
        EXPECT_FALSE(Screens().Find(Widget("BuyButton/Inpurchasable")).ActiveSelf());
        TapBuy();
        EXPECT_TRUE(NoticeShows(c.message)) << c.skinId;
        Dismiss();
    }
    EXPECT_TRUE(PurchasedIds().empty());
}

// The bundle is never installed in the catalogue, so its id and its price of 60 can reach the
// popup only through the argument. The skin's own product costs 100, which keeps the two apart.
TEST_F(SkinPreviewScreen, AGivenProductReplacesTheSkinsOwn)
{
    InstallProducts({SkinProduct("skin_302", 302, CurrencyType::Gold, 100)});
    // The record is copied out of the temporary shared pointer, so bundle stays valid after this
    // statement.
    Engine::Data::ProductData bundle = *SkinProduct("bundle_302", 302, CurrencyType::RunnerMaterial, 60);
    int afterPurchase = 0;
    // Called directly, because OpenPreview() has no parameter for a product.
    SkinPreviewPopupUI::Open(
        302, [&] { ++afterPurchase; }, bundle);
    Step();
    ASSERT_TRUE(Popup().ProductData().has_value());
    EXPECT_EQ(Popup().ProductData()->ProductId, "bundle_302");
    EXPECT_EQ(Screens().Text(Widget("BuyButton/Price")), "60");
    // The shop refreshes the popup with the skin's own product and without the opener's action.
    ScreenManager().RefreshUI<SkinPreviewPopupUI>();
    EXPECT_EQ(Popup().ProductData()->ProductId, "skin_302");
    EXPECT_FALSE(Popup().HasAfterPurchase());
}

TEST_F(SkinPreviewScreen, AnUnknownSkinClosesThePopupWithInvalidRequest)
{
    OpenPreview(99999);
    EXPECT_FALSE(PopupOpen());
    // Unlike the other refusals, this constant is compared as it stands, without a lookup through
    // Localized().
    EXPECT_TRUE(NoticeShows(SkinPreviewPopupUI::kInvalidRequestText));
}

TEST_F(SkinPreviewScreen, TheSwitchShowsThePictureOrTheModel)
{
    InstallProducts({});
    OpenPreview(101);
    const std::string picture = Widget("Preview/RunnerImage");
    const std::string models = Widget("Preview/ModelParent");
    // Both stand until the switch is used; each use ends its slide before it counts.
    for (bool pictureShown : {false, true})
    {
        // The first click hides the picture and shows the model, the second swaps them back, which
        // is the order of the values in the loop.
        Screens().Click(Widget("ImageToggle"));
        StepSeconds(0.5f);
        EXPECT_EQ(Screens().Find(picture).ActiveSelf(), pictureShown);
        EXPECT_EQ(Screens().Find(models).ActiveSelf(), !pictureShown);
    }
}

TEST_F(SkinPreviewScreen, DraggingTurnsTheModelByTheConfiguredDegreesPerPixel)
{
    // Half a degree per pixel makes the drag below easy to follow: 100 pixels give 50 degrees.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{UI::SkinPreviewRotator::kRotationModifierKey, "0.5"}});
    // The rotator reads the configuration when it is made: the lobby is entered again.
    EnterLobby(false);
    ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    InstallProducts({});
    OpenPreview(101);
    auto& rotator = Screens().Get<UI::SkinPreviewRotator>(Widget("Preview"));
    EXPECT_FLOAT_EQ(rotator.RotationModifier(), 0.5f);
    Platform::GameObject* model = Popup().RunnerModel();
    ASSERT_NE(model, nullptr);
    // The rotator must hold the transform of the very model the popup shows, otherwise a drag
    // would turn something else.
    EXPECT_EQ(rotator.PreviewModelTransform(), &model->transform());

    // The popup's canvas draws the body among its graphics, not the world's cameras.
    Platform::Transform* bodyObject = model->transform().Find("Model/Body");
    ASSERT_NE(bodyObject, nullptr);
    auto* body = bodyObject->gameObject().GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    Platform::Canvas* canvas = Platform::Canvas::MeshCanvasOf(*body);
    ASSERT_NE(canvas, nullptr);
    // Returns the matrix with which the canvas draws the body. The canvases are updated first, so
    // a turn made just before is included. The lambda returns a value, which rules out a fatal
    // assertion, so a missing body is reported as a failure and the identity matrix stands in.
    const auto bodyPlace = [&]
    {
        Platform::Canvas::ForceUpdateCanvases();
        for (const Platform::CanvasMesh& mesh : canvas->Meshes())
        {
            if (mesh.renderer.Get() == body)
            {
                return mesh.pixels;
            }
        }
        ADD_FAILURE() << "the canvas does not draw the body";
        return Platform::Matrix4x4::Identity();
    };
    const Platform::Matrix4x4 before = bodyPlace();

    const Platform::Vector2 start = Screens().ScreenCenter(Widget("Preview"));
    Screens().PressAt(start);
    for (int step = 1; step <= 4; ++step)
    {
        // Each position is counted from the start, not from the previous move, so the four moves
        // end at 100 pixels in total.
        Screens().MovePointerTo(start + Platform::Vector2(25.0f * static_cast<float>(step), 0.0f));
    }
    Screens().ReleasePointer();
    // Brings the angle into 0 to 360 whichever way it is reported: -50 becomes 310, and 310 goes
    // through 670 back to 310.
    const float yaw = std::fmod(model->transform().LocalEulerAngles().y + 360.0f, 360.0f);
    EXPECT_NEAR(yaw, 310.0f, 0.05f) << "100 pixels to the right turn it by -50 degrees";
    EXPECT_NEAR(model->transform().LocalEulerAngles().x, 0.0f, 0.05f);
    EXPECT_NEAR(model->transform().LocalEulerAngles().z, 0.0f, 0.05f);

    // On the screen it turned in place about the vertical: the same spot, the same upright axis, its side
    // swung away from the viewer.
    const Platform::Matrix4x4 after = bodyPlace();
    // The zero point passed through the matrix is the body's own origin on the screen, so
    // comparing it before and after shows whether the model drifted while turning.
    const Platform::Vector3 centreBefore = before.MultiplyPoint3x4(Platform::Vector3::Zero());
    const Platform::Vector3 centreAfter = after.MultiplyPoint3x4(Platform::Vector3::Zero());
    EXPECT_NEAR(centreAfter.x, centreBefore.x, 0.01f);
    EXPECT_NEAR(centreAfter.y, centreBefore.y, 0.01f);
    const Platform::Vector3 upBefore = before.MultiplyVector({0, 1, 0});
    const Platform::Vector3 upAfter = after.MultiplyVector({0, 1, 0});
    EXPECT_NEAR(upAfter.x, 0.0f, 0.01f);
    EXPECT_NEAR(upAfter.y, upBefore.y, 0.01f);
    EXPECT_NEAR(upAfter.z, 0.0f, 0.01f);
    const Platform::Vector3 side = after.MultiplyVector({1, 0, 0});
    EXPECT_NEAR(side.y, 0.0f, 0.01f);
    // A turn of -50 degrees about the vertical takes the right axis (1, 0, 0) to (cos 50, 0, sin
    // 50), and atan2 reads 50 back from it. A scale common to x and z cancels out, so the drawn
    // size of the model does not matter.
    EXPECT_NEAR(std::atan2(side.z, side.x) * 180.0f / 3.14159265f, 50.0f, 0.1f)
        << "its right turned 50 degrees away from the viewer";
}

} // namespace
} // namespace Vantrel::Testing::Locker
