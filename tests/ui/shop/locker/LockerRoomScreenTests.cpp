// The locker room and its skin detail in the lobby with their shipped prefabs: the runner list, the skin list
// by ownership and tier, the tier toggles, the detail's texts and buttons, wearing a skin over gRPC to the
// scripted server and every path of a purchase.
#include "LockerScreenFixture.h"

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Toggle.h"
#include "ui/shop/LockerRoomDetailUI.h"
#include "ui/shop/LockerRoomEvent.h"
#include "ui/shop/LockerRoomModelUI.h"
#include "ui/shop/LockerRoomRunnerSlotUI.h"
#include "ui/shop/LockerRoomSkinSlotUI.h"
#include "ui/shop/LockerRoomSkinUI.h"
#include "ui/shop/LockerRoomUI.h"
#include "ui/shop/SkinPreviewPopupUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing::Locker
{
namespace
{

using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;
using UI::LockerRoomData;
using UI::LockerRoomEvent;

// Paths of the two screens in the UI tree. The helpers append to them, so a move of either prefab
// is followed here and not in each test.
constexpr const char* kLockerRoot = "Center/LockerRoomUI";
constexpr const char* kDetailRoot = "Center/LockerRoomDetailUI";

// The locker room's events as they were raised.
class LockerEventLog final : public Platform::EventListener<LockerRoomEvent>
{
public:
    // Listens exactly as long as it lives, so a test chooses what is recorded by where it declares
    // the log: after opening the screens, so that events from the opening stay out. The bus is
    // given the object itself, so the destructor has to take it off again.
    LockerEventLog() { Platform::EventBus::Register<LockerRoomEvent>(*this); }
    ~LockerEventLog() override { Platform::EventBus::Unregister<LockerRoomEvent>(*this); }
    void OnEvent(const LockerRoomEvent& e) override { events.push_back(e); }
    int Count(LockerRoomEvent::E type) const
    {
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [type](const LockerRoomEvent& e) { return e.EventType == type; }));
    }
    // Events of all types in the order raised, stored as copies so they can be read after the
    // raising call has returned.
    std::vector<LockerRoomEvent> events;
};

// Drives the locker room and its detail by clicks and reads them back in two ways: the lists'
// records give content and order, the bound rows give what the player sees on them. The detail can
// be reached through the room or opened directly with OpenDetail.
class LockerRoomScreen : public LockerScreenFixture
{
protected:
    Core::UI::VTScrollListUIBase& List(const std::string& path)
    {
        return Screens().Get<Core::UI::VTScrollListUIBase>(path);
    }
    Core::UI::VTScrollListUIBase& Runners() { return List(std::string(kLockerRoot) + "/Runners"); }
    Core::UI::VTScrollListUIBase& Skins() { return List(std::string(kLockerRoot) + "/Filter/Skins/List"); }
    Core::UI::VTScrollListUIBase& DetailSkins()
    {
        return List(std::string(kDetailRoot) + "/Filter/Skins/List");
    }

    // Opens the locker room and waits until it shows its skins.
    void OpenLockerRoom()
    {
        ScreenManager().OpenUI<UI::LockerRoomUI>();
        // Fetched records alone are not enough: the rows a test taps exist only once the scroll
        // list is ready, so both lists must meet both conditions. The helper returns void because
        // gtest's fatal assertions demand it.
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                return Runners().FetchedDataCount() > 0 && Skins().FetchedDataCount() > 0 &&
                       Runners().IsScrollListReady() && Skins().IsScrollListReady();
            }));
        Step();
    }

    // The ids of the list's records, in order (skin ids, or runner ids with selected as "*").
    static std::vector<int> SkinIds(const Core::UI::VTScrollListUIBase& list)
    {
        // Reads the records and not the rows, so entries scrolled out of view count too and the
        // order is that of the list. The cast to a reference throws on a record of another type,
        // which fails the test.
        std::vector<int> ids;
        for (const auto& record : list.SlotData())
        {
            ids.push_back(dynamic_cast<const LockerRoomData&>(*record).RunnerSkinId);
        }
        return ids;
    }
    static std::vector<int> SelectedRunners(const Core::UI::VTScrollListUIBase& list)
    {
        // Returns all selected runners instead of one, so a selection that was not cleared when
        // another runner was chosen shows up as a second id.
        std::vector<int> ids;
        for (const auto& record : list.SlotData())
        {
            const auto& row = dynamic_cast<const LockerRoomData&>(*record);
            if (row.RunnerSelect)
            {
                ids.push_back(row.RunnerId);
            }
        }
        return ids;
    }
    // The shown row bound to the record matching the id.
    template <class Row> static Row& RowOf(const Core::UI::VTScrollListUIBase& list, int id, bool bySkin)
    {
        for (Core::UI::ISlotUI* slot : list.SlotComponents())
        {
            // A row counts only if it has the wanted type, is visible in the hierarchy and has a
            // record bound, so what comes back can be tapped. Both lists bind the same record type
            // with a runner id and a skin id, hence the flag that says which one to match.
            auto* row = dynamic_cast<Row*>(slot);
            if (row != nullptr && row->gameObject().ActiveInHierarchy() && row->SlotData() != nullptr &&
                (bySkin ? row->SlotData()->RunnerSkinId : row->SlotData()->RunnerId) == id)
            {
                return *row;
            }
        }
        // The function returns a reference and has no way to say "none". gtest reports the
        // exception as a failure of the test, with the missing id in the text.
        throw std::runtime_error("no shown row for " + std::to_string(id));
    }
    static bool Child(Platform::Component& row, const char* child)
    {
        // The marker's own active flag, whatever its parents do. The child has to exist in the
        // row's prefab, since the result of Find is used directly.
        return row.transform().Find(child)->gameObject().ActiveSelf();
    }

    void OpenDetail(int runnerId, int skinId)
    {
        // Goes straight to the detail without the room, with a default filter option, so purchase
        // tests depend on nothing in the room's lists.
        UI::LockerRoomDetailUI::Open(UI::LockerRoomFilterType::Skin, runnerId, skinId,
                                     UI::LockerRoomOption{});
        Step();
        ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::LockerRoomDetailUI>());
    }
    // Completes a path below the detail's model panel, which holds the texts, the picture and the
    // buttons. The close button and the skin list lie outside it and are addressed from the
    // detail's root.
    std::string Detail(const std::string& path) const { return std::string(kDetailRoot) + "/Model/" + path; }
    bool DetailShown(const std::string& path) { return Screens().Find(Detail(path)).ActiveSelf(); }
    void TapPurchase() { Screens().Click(Detail("Purchase")); }
    UI::LockerRoomModelUI& Model()
    {
        return Screens().Get<UI::LockerRoomModelUI>(std::string(kDetailRoot) + "/Model");
    }
};

TEST_F(LockerRoomScreen, OpensOnTheSelectedRunnerWithItsOwnedSkinsFirst)
{
    // Runner 1 owns 101 (worn) and 103, not 102.
    HeldAccount().Heroes[0].OwnedSkinIds = {101, 103};
    // Opened only after the account was changed, because the lists take the ownership from it when
    // they are filled.
    OpenLockerRoom();

    std::vector<int> runners;
    for (const auto& record : Runners().SlotData())
    {
        runners.push_back(dynamic_cast<const LockerRoomData&>(*record).RunnerId);
    }
    EXPECT_EQ(runners, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "by the runners' order";
    EXPECT_EQ(SelectedRunners(Runners()), std::vector<int>{1});
    // One runner for each state a row can have here: 1 is owned and selected, 2 owned but not
    // selected, 3 not owned and therefore locked.
    for (const int runner : {1, 2, 3})
    {
        auto& row = RowOf<UI::LockerRoomRunnerSlotUI>(Runners(), runner, false);
        EXPECT_EQ(Child(row, "Lock"), runner == 3) << "runner " << runner;
        EXPECT_EQ(Child(row, "Select"), runner == 1) << "runner " << runner;
    }

    // Owned skins come first and each group keeps its order, so 103 moves ahead of 102. Plain id
    // order would give 101, 102, 103, which is why the account above owns a set with a gap.
    EXPECT_EQ(SkinIds(Skins()), (std::vector<int>{101, 103, 102}));
    for (const int skin : {101, 102, 103})
    {
        auto& row = RowOf<UI::LockerRoomSkinSlotUI>(Skins(), skin, true);
        EXPECT_EQ(Child(row, "Lock"), skin == 102) << "skin " << skin;
        EXPECT_EQ(Child(row, "Worn"), skin == 101) << "skin " << skin;
    }
}

TEST_F(LockerRoomScreen, ARunnerTapShowsItsSkinsInTableOrderAllLocked)
{
    OpenLockerRoom();
    // Declared after the room is open, so the count of one below belongs to the tap alone.
    LockerEventLog log;
    // Runner 3 is not owned; its row's tap asks for it with its default skin.
    Tap(RowOf<UI::LockerRoomRunnerSlotUI>(Runners(), 3, false).gameObject());
    // Fatal, because the next line reads the first event.
    ASSERT_EQ(log.Count(LockerRoomEvent::E::ChangeRunner), 1);
    EXPECT_EQ(log.events.front().RunnerSkinId, 301);
    EXPECT_EQ(SelectedRunners(Runners()), std::vector<int>{3});
    // With none of them owned there is no group to put first, so the list falls back to the plain
    // order of the table.
    EXPECT_EQ(SkinIds(Skins()), (std::vector<int>{301, 302, 303}));
    for (const int skin : {301, 302, 303})
    {
        auto& row = RowOf<UI::LockerRoomSkinSlotUI>(Skins(), skin, true);
        EXPECT_TRUE(Child(row, "Lock")) << skin;
        EXPECT_FALSE(Child(row, "Worn")) << skin;
    }
    // A tap on the chosen runner changes nothing.
    Tap(RowOf<UI::LockerRoomRunnerSlotUI>(Runners(), 3, false).gameObject());
    // Still one: the second tap raised no further event. The check after it makes sure that
    // tapping a runner never led on to the detail page either.
    EXPECT_EQ(log.Count(LockerRoomEvent::E::ChangeRunner), 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::LockerRoomDetailUI>());
}

TEST_F(LockerRoomScreen, TierTogglesFilterTheSkinsAndTheLastOneOffSwitchesAllOn)
{
    OpenLockerRoom();
    const std::string tiers = std::string(kLockerRoot) + "/Filter/Tiers/";
    struct TierStep
    {
        const char* toggle;
        std::vector<int> skins;
    };
    // Runner 1: 101 common, 102 rare, 103 epic.
    const std::vector<TierStep> steps{
        {"Rare", {101, 103}},      // common and epic: option 5
        {"Legendary", {101, 103}}, // no skin of those
        {"Mythic", {101, 103}},    {"Common", {103}},
        {"Epic", {101, 102, 103}}, // the last one off: every toggle on again
    };
    // The steps build on each other, since a click flips one toggle and the rest stay as they
    // were. From all on, Rare off drops 102, Legendary and Mythic off change nothing for this
    // runner, and Common off leaves 103. Epic off would leave no tier at all, so all come back and
    // with them all three skins.
    for (const TierStep& s : steps)
    {
        Screens().Click(tiers + s.toggle);
        EXPECT_EQ(SkinIds(Skins()), s.skins) << "after " << s.toggle;
    }
    // The toggles are read themselves because the list cannot tell: runner 1 has no legendary or
    // mythic skin, so those two could stay off without a row missing.
    for (const char* toggle : {"Common", "Rare", "Epic", "Legendary", "Mythic"})
    {
        EXPECT_TRUE(Screens().Get<Platform::Toggle>(tiers + toggle).IsOn()) << toggle;
    }
}

TEST(LockerRoomTiers, EachRarityHasItsTierAndAnOptionShowsEveryBitOfIt)
{
    using Engine::Data::RarityType;
    using UI::LockerRoomSkinUI;
    using UI::LockerRoomTier;
    EXPECT_EQ(LockerRoomSkinUI::TierOf(RarityType::Common), LockerRoomTier::Common);
    EXPECT_EQ(LockerRoomSkinUI::TierOf(RarityType::Rare), LockerRoomTier::Rare);
    EXPECT_EQ(LockerRoomSkinUI::TierOf(RarityType::Epic), LockerRoomTier::Epic);
    EXPECT_EQ(LockerRoomSkinUI::TierOf(RarityType::Legendary), LockerRoomTier::Legendary);
    EXPECT_EQ(LockerRoomSkinUI::TierOf(RarityType::Mythic), LockerRoomTier::Mythic);
    // A rarity outside the known five maps to All and not to an error, so a skin with a new rarity
    // in the tables still has a tier to be filtered by.
    EXPECT_EQ(LockerRoomSkinUI::TierOf(static_cast<RarityType>(9)), LockerRoomTier::All);

    const UI::LockerRoomOption mythicOnly{LockerRoomTier::Mythic};
    // Tiers are single bits, so an option for several is their bitwise or. A skin passes when the
    // option contains every bit of its tier, and one shared bit is not enough.
    const UI::LockerRoomOption commonAndEpic{LockerRoomTier::Common | LockerRoomTier::Epic};
    EXPECT_TRUE(LockerRoomSkinUI::Shows(mythicOnly, LockerRoomTier::Mythic));
    EXPECT_FALSE(LockerRoomSkinUI::Shows(mythicOnly, LockerRoomTier::Legendary));
    EXPECT_TRUE(LockerRoomSkinUI::Shows(commonAndEpic, LockerRoomTier::Epic));
    EXPECT_FALSE(LockerRoomSkinUI::Shows(commonAndEpic, LockerRoomTier::Rare));
    // A skin of an unknown rarity stands in every tier: only the full option shows it.
    EXPECT_FALSE(LockerRoomSkinUI::Shows(commonAndEpic, LockerRoomTier::All));
    // The counterpart to the check above: a tier of all bits fits only into an option of all bits,
    // so such a skin disappears as soon as one toggle is off.
    EXPECT_TRUE(LockerRoomSkinUI::Shows(UI::LockerRoomOption{LockerRoomTier::All}, LockerRoomTier::All));
}

TEST_F(LockerRoomScreen, ASkinTapOpensItsDetailWhereAnOwnedSkinIsWorn)
{
    // Skin 102 is owned already; the product is there for the price text, which is shown although
    // the Purchase button is not.
    InstallProducts({SkinProduct("skin_102", 102, CurrencyType::Gem, 120)});
    frontend::SelectHeroResponse worn;
    *worn.mutable_userstate() = UserStateSamples::Accepted();
    // The answer is the state the client will hold afterwards, so it must name 102 as the worn
    // skin of the first hero. The hidden buttons and the Worn marker below follow from it.
    worn.mutable_userstate()->mutable_heroes(0)->set_selectedskinid("102");
    // Set as the default answer and not queued once, so the call is answered however many times it
    // is made. The checks below accordingly read the last recorded call.
    server.SetDefault(kSelectHeroCall, CallScript().Answer(worn));
    OpenLockerRoom();

    Tap(RowOf<UI::LockerRoomSkinSlotUI>(Skins(), 102, true).gameObject());
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::LockerRoomDetailUI>());
    EXPECT_FALSE(Screens().Find(kLockerRoot).ActiveSelf()) << "the detail is a page of its own";
    EXPECT_EQ(Model().ViewRunnerSkinId(), 102);
    EXPECT_EQ(Screens().Text(Detail("Name")), Localized("skin_102_name"));
    EXPECT_EQ(Screens().Text(Detail("Tier")), Localized("skin_ui_tier_rare"));
    EXPECT_EQ(Screens().Text(Detail("Price")), "120");
    // Table order with 102 in the middle, where the room would put owned skins first.
    EXPECT_EQ(SkinIds(DetailSkins()), (std::vector<int>{101, 102, 103}));
    // Owned, not worn: Select only. The picture shows until the view toggle asks for the model.
    EXPECT_TRUE(DetailShown("Select"));
    EXPECT_FALSE(DetailShown("Purchase"));
    // The model already exists at this point and is only inactive, so the view toggle switches
    // between two things that are both there.
    ASSERT_NE(Model().ViewModel(), nullptr);
    EXPECT_FALSE(Model().ViewModel()->ActiveSelf());
    EXPECT_TRUE(DetailShown("Picture"));
    Screens().Click(Detail("ViewToggle"));
    EXPECT_TRUE(Model().ViewModel()->ActiveSelf());
    EXPECT_FALSE(DetailShown("Picture"));

    LockerEventLog log;
    Screens().Click(Detail("Select"));
    // The event comes after the server's answer, some frames after the click, and is therefore
    // waited for. Once it is there, the buttons can be checked without another wait.
    ASSERT_TRUE(StepUntilTrue([&] { return log.Count(LockerRoomEvent::E::ChangeSkin) == 1; }));
    const std::vector<RecordedCall> calls = server.Calls(kSelectHeroCall);
    ASSERT_FALSE(calls.empty());
    // The ids travel as text, so they are compared with strings. The skinonly flag marks this as a
    // change of clothes and not a choice of runner.
    const auto request = calls.back().Request<frontend::SelectHeroRequest>();
    EXPECT_EQ(request.heroid(), "1");
    EXPECT_EQ(request.skinid(), "102");
    EXPECT_TRUE(request.skinonly());
    // Worn now: neither button, and the detail's list marks it.
    EXPECT_FALSE(DetailShown("Select"));
    EXPECT_FALSE(DetailShown("Purchase"));
    EXPECT_TRUE(Child(RowOf<UI::LockerRoomSkinSlotUI>(DetailSkins(), 102, true), "Worn"));

    // Closing the detail brings the room back by itself; it was hidden and not closed while the
    // detail was open.
    Screens().Click(std::string(kDetailRoot) + "/CloseButton");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::LockerRoomDetailUI>());
    EXPECT_TRUE(Screens().Find(kLockerRoot).ActiveSelf());
}

TEST_F(LockerRoomScreen, AFailedSelectTellsNothing)
{
    // The default answer is a gRPC error, so a retry would fail as well and could not turn the
    // result around during the wait.
    server.SetDefault(kSelectHeroCall, CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    OpenDetail(1, 102);
    LockerEventLog log;
    Screens().Click(Detail("Select"));
    // This waits only until the request has reached the server. An event that must not come cannot
    // be waited for, so a fixed run of frames follows, long enough for the failure to arrive.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kSelectHeroCall).empty(); }));
    // The failed answer reaches the client within these frames.
    Step(60);
    EXPECT_EQ(log.Count(LockerRoomEvent::E::ChangeSkin), 0);
    // Select is still offered, so the player can try again, and the skin was not marked as worn
    // ahead of an answer.
    EXPECT_TRUE(DetailShown("Select"));
}

TEST_F(LockerRoomScreen, AnAffordableSkinIsBoughtAfterTheQuestionAndTheRoomHearsOfIt)
{
    InstallProducts({SkinProduct("skin_103", 103, CurrencyType::Gem, 20)});
    // Skin 103 is not owned by runner 1, so the buttons are the reverse of those for an owned
    // skin: Purchase and no Select.
    OpenDetail(1, 103);
    EXPECT_FALSE(DetailShown("Select"));
    EXPECT_TRUE(DetailShown("Purchase"));
    LockerEventLog log;
    TapPurchase();
    // The name in the question belongs to the product and not to the skin. Products made by
    // SkinProduct are expected under this one name key whatever they sell, here skin 103 and in
    // the last test a runner.
    ASSERT_TRUE(DialogShows(WithArgument(Localized(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
                                         Localized("product_skin_102_name"))));
    EXPECT_TRUE(PurchasedIds().empty()) << "nothing is bought before the yes";
    Screens().Click(kDialogConfirm);
    // The room learns of the purchase through this event, raised after the server has answered, so
    // the recorded purchases are complete when the wait ends.
    ASSERT_TRUE(StepUntilTrue([&] { return log.Count(LockerRoomEvent::E::PurchasedSkin) == 1; }));
    EXPECT_EQ(PurchasedIds(), std::vector<std::string>{"skin_103"});
    EXPECT_EQ(log.events.back().RunnerSkinId, 103);
}

TEST_F(LockerRoomScreen, RunnerMaterialIsBoughtAtOnceAndAShortBalanceAsksToCharge)
{
    // The same skin as in the test before but priced in runner material, the currency for which no
    // question is asked: the tap itself starts the purchase.
    InstallProducts({SkinProduct("skin_103", 103, CurrencyType::RunnerMaterial, 5)});
    OpenDetail(1, 103);
    LockerEventLog log;
    TapPurchase();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    ASSERT_TRUE(StepUntilTrue([&] { return log.Count(LockerRoomEvent::E::PurchasedSkin) == 1; }));
    EXPECT_EQ(PurchasedIds(), std::vector<std::string>{"skin_103"});

    InstallProducts({SkinProduct("skin_103", 103, CurrencyType::Gem, 31)});
    // The detail is still open and was drawn for the old product, so it has to read the new one
    // before the next tap. At 20 gems the purchase went through in the test before, while 31 is
    // more than the account holds.
    Model().UpdateModelData();
    TapPurchase();
    ASSERT_TRUE(DialogShows(Localized(LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT)));
    Screens().Click(kDialogConfirm);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    EXPECT_TRUE(ShopOnCurrency());
    // Leaves time for a purchase sent by mistake to reach the server. The one entry counted after
    // it is the purchase made with runner material.
    Step(10);
    EXPECT_EQ(PurchasedIds().size(), 1u);
}

TEST_F(LockerRoomScreen, RefusedPurchasesShowTheirMessageAndBuyNothing)
{
    // One way for a purchase to be refused: what is on sale, whether the player sits in a lobby
    // session, and the message expected instead of a question.
    struct Case
    {
        const char* label;
        int runner;
        int skin;
        std::vector<std::shared_ptr<Engine::Data::ProductData>> products;
        bool lobbySession;
        std::string message;
    };
    // Sold as skin 103, which the runner lacks, but its reward is 102. The refusal therefore has
    // to come from looking at what the product grants and not at the skin on the page.
    auto ownedReward = SkinProduct("skin_103", 103, CurrencyType::Gem, 1);
    ownedReward->RewardIds = {"rw_skin_102"}; // a skin runner 1 owns already
    // The first two both have nothing on sale and differ in the skin: 103 has a fail text of its
    // own, 302 has none and gets the general one. The sold-out product has 0 as its last argument,
    // and the lobby session case has a product that could otherwise be bought.
    const std::vector<Case> cases{
        {"no product, its fail text", 1, 103, {}, false, Localized("skin_purchase_fail_event")},
        {"no product, coming soon", 3, 302, {}, false, Localized(LocalizationKey::SKIN_PREVIEW_COMING_SOON)},
        {"owned already", 1, 103, {ownedReward}, false, Localized(UI::LockerRoomModelUI::kPurchaseFailKey)},
        {"sold out",
         1,
         103,
         {SkinProduct("skin_103", 103, CurrencyType::Gem, 1, 0)},
         false,
         Localized(UI::LockerRoomModelUI::kBuyLimitExceededKey)},
        {"lobby session",
         1,
         103,
         {SkinProduct("skin_103", 103, CurrencyType::Gem, 1)},
         true,
         Localized(LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY)},
    };
    for (const Case& c : cases)
    {
        // Set in each round, also back to None, so no case inherits the session of another. State
        // and products are both in place before the detail opens and draws itself from them.
        launcher->SetLobbySessionState(c.lobbySession ? Engine::LobbySessionState::HostInLobby
                                                      : Engine::LobbySessionState::None);
        InstallProducts(c.products);
        OpenDetail(c.runner, c.skin);
        // Without a product there is no price, and the detail says so in its place. The button can
        // still be tapped and answers with the notice.
        if (c.products.empty())
        {
            EXPECT_EQ(Screens().Text(Detail("Price")), Localized(UI::LockerRoomModelUI::kNotForSaleKey))
                << c.label;
        }
        TapPurchase();
        EXPECT_TRUE(NoticeShows(c.message)) << c.label;
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>()) << c.label;
        // Clears the notice, so the next round cannot pass on a message left over from this one.
        Dismiss();
    }
    launcher->SetLobbySessionState(Engine::LobbySessionState::None);
    // One check for all five cases: the list stays empty over further frames, so none of the
    // refusals sent a purchase after showing its message.
    Step(10);
    EXPECT_TRUE(PurchasedIds().empty());
}

TEST_F(LockerRoomScreen, ASkinOfARunnerNotOwnedOffersTheRunnerFirstExceptItsDefaultSkin)
{
    // Made with the skin helper and then turned into a runner: skin 301 is what it displays, while
    // the display type and the reward say that the runner itself is sold.
    auto runner = SkinProduct("runner_3", 301, CurrencyType::Gold, 100);
    runner->DisplayType = Engine::Data::ProductDisplayType::Runner;
    runner->RewardIds = {"rw_runner_3"};
    InstallProducts({runner, SkinProduct("skin_302", 302, CurrencyType::Gem, 20)});

    // Skin 302 has a product and could be bought by itself, yet the tap asks about the runner,
    // since a skin is of no use without it.
    OpenDetail(3, 302);
    TapPurchase();
    const std::string runnerName = Localized("hero_rivud_name");
    ASSERT_TRUE(DialogShows(WithArgument(Localized(UI::LockerRoomModelUI::kAskBuyingRunnerKey), runnerName)));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::SkinPreviewPopupUI>());
    // Taken from the manager after the check that the popup is open, because its data tells which
    // skin it was opened for.
    auto* preview = ScreenManager().GetUI<UI::SkinPreviewPopupUI>();
    ASSERT_NE(preview->SkinData(), nullptr);
    EXPECT_EQ(preview->SkinData()->ID, 301) << "the runner's default skin";

    // Buying the runner there redraws the detail, tells the room and closes the preview.
    LockerEventLog log;
    Screens().Click("Top/SkinPreviewPopupUI/Panel/BuyButton");
    ASSERT_TRUE(StepUntilTrue([&] { return log.Count(LockerRoomEvent::E::PurchasedSkin) == 1; }));
    // The event names 302, the skin the detail is showing, and not 301, the one shown for the
    // runner just bought. The purchase list holds the runner alone, so 302 itself still has to be
    // bought.
    EXPECT_EQ(log.events.back().RunnerSkinId, 302);
    EXPECT_EQ(PurchasedIds(), std::vector<std::string>{"runner_3"});
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::SkinPreviewPopupUI>());

    // The default skin of a runner not owned is bought as any skin.
    InstallProducts({runner});
    // The page is opened on the default skin, and the runner's product is now the only one
    // installed. The tap leads to the ordinary purchase question, because here the product to buy
    // is the runner and there is nothing to offer before it.
    OpenDetail(3, 301);
    TapPurchase();
    EXPECT_TRUE(DialogShows(WithArgument(Localized(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
                                         Localized("product_skin_102_name"))));
}

} // namespace
} // namespace Vantrel::Testing::Locker
