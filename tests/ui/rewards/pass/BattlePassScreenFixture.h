#pragma once

// The lobby with the battle-pass window on the content set's first season: the account's pass, claim states
// and gems answered by every Sync and purchase, the catalogue holding the pass products and the step skip,
// the purchase flow over the frontend client, and helpers to open the window on its track page and reach
// the rows, cells and popups through the widget driver.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "backend/frontend/FrontendShopService.h"
#include "backend/shop/IAPManager.h"
#include "definition/reward.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/launcher/GameLauncher.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassTrackPageUI.h"
#include "ui/rewards/BattlePassTrackScrollListUI.h"
#include "ui/rewards/BattlePassTrackSlotUI.h"
#include "ui/rewards/BattlePassUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{

class BattlePassScreenFixture : public LobbyScreenFixture
{
public:
    static constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";
    static constexpr const char* kPurchaseCall = "/frontend.Shop/Purchase";
    static constexpr const char* kDialogMessage = "Top/CommonDialogUI/Panel/Message";
    static constexpr const char* kDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
    static constexpr const char* kNoticeMessage = "Top/AnnouncementUI/Panel/Message";

    // The account's pass as the backend holds it.
    struct PassState
    {
        std::string season = "season_01";
        std::string tier = "Normal";
        int level = 3;
        int points = 250;
        // Task id to claim state: above 0 claimable, -1 claimed.
        std::map<std::string, int> tasks;
        int gems = 1000;
    };

    struct CatalogueRow
    {
        std::string id;
        std::string display;
        double price;
        std::string reward;
    };

    static std::vector<CatalogueRow> PassCatalogue()
    {
        return {{"gold_1000", "Gold", 10, "rw_gold_1000"},
                {"battle_pass_vip", "BattlePassVIP", 300, "rw_pass_vip"},
                {"battle_pass_vvip", "BattlePassVVIP", 600, "rw_pass_vvip"},
                {"battle_pass_vvip_upgrade", "BattlePassVVIP", 300, "rw_pass_vvip_upgrade"},
                {"battle_pass_skip", "None", 150, "rw_pass_skip_1"}};
    }

    static std::int64_t NowSeconds()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    static frontend::GetCatalogResponse CatalogueOf(const std::vector<CatalogueRow>& rows)
    {
        const std::int64_t now = NowSeconds();
        frontend::GetCatalogResponse answer;
        for (const CatalogueRow& row : rows)
        {
            commons::Product* product = answer.add_products();
            product->set_product_id(row.id);
            product->set_name_key("product_" + row.id + "_name");
            product->set_desc_key("product_desc_price");
            product->set_display_type(row.display);
            product->set_currency_type("Gem");
            product->set_price(row.price);
            product->add_reward_ids(row.reward);
            product->set_buy_limit_count(-1);
            product->mutable_start_time()->set_seconds(now - 86'400);
            product->mutable_end_time()->set_seconds(now + 86'400);
            product->mutable_restock_duration()->set_seconds(86'400);
        }
        return answer;
    }

    // The sample account with the pass of its season (the content set's first unless set), ending in 30 days.
    static commons::UserState StateOf(const PassState& pass)
    {
        commons::UserState state = UserStateSamples::Accepted();
        commons::BattlePass& record = *state.mutable_battlepass();
        record.set_season_id(pass.season);
        record.set_type(pass.tier);
        record.set_level(pass.level);
        record.set_pass_points(pass.points);
        record.set_overflow_reward_count(0);
        const std::int64_t now = NowSeconds();
        record.mutable_stock_refill_time()->set_seconds(now + 3600);
        record.mutable_season_end_date()->set_seconds(now + 30 * 86'400);
        state.mutable_userdata()->set_gem(pass.gems);
        for (const auto& [taskId, value] : pass.tasks)
        {
            (*state.mutable_claimabletasks())[taskId] = value;
        }
        return state;
    }

    // Every Sync and purchase answers the state; the lobby is entered with it and the purchase flow set up.
    void EnterWith(const PassState& pass)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = StateOf(pass);
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        server.SetDefault(kCatalogCall, CallScript().Answer(CatalogueOf(PassCatalogue())));
        frontend::PurchaseResponse bought;
        *bought.mutable_userstate() = StateOf(pass);
        server.SetDefault(kPurchaseCall, CallScript().Answer(bought));
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        SyncAccount();
        EnterLobby();
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        // The catalogue the scene reads, whatever the hub fetched meanwhile.
        Platform::Task<Engine::IFrontendServiceClient::Catalog> catalogue = client->GetCatalog();
        ASSERT_TRUE(StepUntilTrue([&] { return catalogue.IsCompleted(); }));
        ASSERT_FALSE(catalogue.IsFaulted());
        Step();
        _shopService = std::make_unique<Engine::FrontendShopService>(*client);
        Engine::IAPManager::Instance().SetShopService(_shopService.get());
        UI::Lobby::BattlePass::BattlePassPageUI::NotifiedTaskIdSet().clear();
    }

    // A purchase still in flight reaches the shop service when it is answered: the calls end first.
    void TearDown() override
    {
        EndCallsInFlight();
        Engine::IAPManager::Instance().SetShopService(nullptr);
        LobbyScreenFixture::TearDown();
    }

    static Engine::UserData& Account()
    {
        return *dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData();
    }

    UI::Lobby::BattlePass::BattlePassUI& Window()
    {
        auto* window = ScreenManager().GetUI<UI::Lobby::BattlePass::BattlePassUI>();
        EXPECT_NE(window, nullptr) << "the lobby has no battle-pass window";
        return *window;
    }
    UI::Lobby::BattlePass::BattlePassTrackPageUI& Page()
    {
        auto* page = dynamic_cast<UI::Lobby::BattlePass::BattlePassTrackPageUI*>(
            Window().Page(UI::Lobby::BattlePass::BattlePassPage::Track));
        EXPECT_NE(page, nullptr) << "the window has no track page";
        return *page;
    }
    UI::Lobby::BattlePass::BattlePassTrackScrollListUI& List() { return *Page().Scroll(); }
    std::string InWindow(const std::string& path)
    {
        return "Center/" + Window().gameObject().Name() + "/" + path;
    }
    std::string InPage(const std::string& path) { return InWindow("Panel/Page_Track/" + path); }
    bool WindowOpen() { return ScreenManager().IsOpenedUI<UI::Lobby::BattlePass::BattlePassUI>(); }

    void OpenWindow()
    {
        UI::Lobby::BattlePass::BattlePassUI::Open(UI::Lobby::BattlePass::BattlePassPage::Track);
        ASSERT_TRUE(StepUntilTrue([&] { return WindowOpen(); }));
        ASSERT_TRUE(
            StepUntilTrue([&] { return List().IsScrollListReady() && List().FetchedDataCount() > 0; }));
        Step(2);
    }
    void CloseWindow()
    {
        Window().OnClickClose();
        ASSERT_TRUE(StepUntilTrue([&] { return !WindowOpen(); }));
        Step(2);
    }
    // The content's position once the list has scrolled to the row at the index.
    // The scroll view keeps the content within its ends, so the row stands at the left edge unless the
    // content's end comes first.
    bool ScrolledTo(int index)
    {
        const float target = ScrollTarget(index);
        return StepUntilTrue([&] { return Screens().Place(InPage("Track/Content")).x == target; });
    }

    float ScrollTarget(int index)
    {
        const float end = -(List().GetContentSizeDelta().x -
                            Screens().Get<Platform::RectTransform>(InPage("Track")).Rect().Size().x);
        return std::max(-List().GetPositionXWithIndex(index), std::min(end, 0.0f));
    }

    // The shown row of the step, or null.
    UI::Lobby::BattlePass::BattlePassTrackSlotUI* RowOf(int step)
    {
        for (Core::UI::ISlotUI* slot : List().SlotComponents())
        {
            auto* row = dynamic_cast<UI::Lobby::BattlePass::BattlePassTrackSlotUI*>(slot);
            if (row != nullptr && row->gameObject().ActiveSelf() && row->SlotData() != nullptr &&
                row->SlotData()->Step == step)
            {
                return row;
            }
        }
        return nullptr;
    }
    static Platform::GameObject& Part(Platform::GameObject& object, const std::string& path)
    {
        Platform::Transform* part = object.Transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    static bool ShownPart(Platform::GameObject& object, const std::string& path)
    {
        return Part(object, path).ActiveInHierarchy();
    }
    // A player's tap on the widget: a press at its centre and the release a frame later.
    void Tap(Platform::GameObject& widget)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        dynamic_cast<Platform::RectTransform&>(widget.Transform()).GetWorldCorners(corners);
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }

    Engine::GameLauncher* launcher = nullptr;

private:
    std::unique_ptr<Engine::FrontendShopService> _shopService;
};

} // namespace Vantrel::Testing
