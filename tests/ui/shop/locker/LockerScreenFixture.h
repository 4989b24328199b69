#pragma once

// The lobby with the synced sample account (runners 1 and 2 owning their first two skins and wearing the
// first, 1200 gold, 30 gems), the process's launcher, the purchase flow over gRPC to the scripted server, the
// lobby's shop screen with its panel parked off every section (so that a jump shows), and the skin products
// the cases install.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "backend/frontend/FrontendShopService.h"
#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "definition/hero.pb.h"
#include "definition/shop.pb.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/launcher/GameLauncher.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/ShopUI.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing::Locker
{

class LockerScreenFixture : public LobbyScreenFixture
{
public:
    static constexpr const char* kPurchaseCall = "/frontend.Shop/Purchase";
    static constexpr const char* kSelectHeroCall = "/frontend.Hero/SelectHero";
    static constexpr const char* kNoticeMessage = "Top/AnnouncementUI/Panel/Message";
    static constexpr const char* kDialogMessage = "Top/CommonDialogUI/Panel/Message";
    static constexpr const char* kDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";

protected:
    void SetUp() override
    {
        // A purchase answers with the account as the server holds it afterwards.
        frontend::PurchaseResponse bought;
        *bought.mutable_userstate() = UserStateSamples::Accepted();
        server.SetDefault(kPurchaseCall, CallScript().Answer(bought));
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        SyncAccount();
        EnterLobby();
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Step();
        _shopService = std::make_unique<Engine::FrontendShopService>(*client);
        Engine::IAPManager::Instance().SetShopService(_shopService.get());
        shop = ScreenManager().GetUI<UI::ShopUI>();
        ASSERT_NE(shop, nullptr) << "the lobby has no shop screen";
        ASSERT_NE(shop->Panel(), nullptr);
        shop->Panel()->SetAnchoredPosition(Platform::Vector2(kShopPanelParked, 0.0f));
    }

    // A purchase still in flight reaches the shop service when it is answered: the calls end first.
    void TearDown() override
    {
        EndCallsInFlight();
        Engine::IAPManager::Instance().SetShopService(nullptr);
        LobbyScreenFixture::TearDown();
    }

    // The account the screens read, as the account manager holds it.
    static Engine::UserData& HeldAccount()
    {
        return *dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData();
    }

    // A skin product of the content set's kind: the skin as its only reward.
    static std::shared_ptr<Engine::Data::ProductData> SkinProduct(const std::string& productId, int skinId,
                                                                  Engine::Data::CurrencyType currency,
                                                                  double price, int buyLimit = -1)
    {
        auto product = std::make_shared<Engine::Data::ProductData>();
        product->ProductId = productId;
        product->NameKey = "product_skin_102_name";
        product->DescKey = "product_skin_102_name";
        product->RewardIds = {"rw_skin_" + std::to_string(skinId)};
        product->DisplayType = Engine::Data::ProductDisplayType::RunnerSkin;
        product->CurrencyType = currency;
        product->Price = price;
        product->BuyLimitCount = buyLimit;
        return product;
    }
    // The products as the whole catalogue.
    static void InstallProducts(const std::vector<std::shared_ptr<Engine::Data::ProductData>>& products)
    {
        std::vector<std::pair<std::string, Engine::Data::RecordPtr<Engine::Data::ProductData>>> table;
        for (const auto& product : products)
        {
            table.emplace_back(product->ProductId, product);
        }
        Engine::Data::DataManager::Instance().ReplaceProducts(table);
    }

    static std::string Localized(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }
    static std::string Localized(Engine::Data::LocalizationKey key)
    {
        return Engine::Data::LocalizationKeyExtension::Get(key);
    }
    static std::string WithArgument(std::string format, const std::string& argument)
    {
        const std::size_t at = format.find("{0}");
        return at == std::string::npos ? format : format.replace(at, 3, argument);
    }

    // A player's tap on the centre of an object's rectangle.
    void Tap(Platform::GameObject& object)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        object.GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }

    bool NoticeShows(const std::string& message)
    {
        return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() && Screens().Text(kNoticeMessage) == message;
    }
    bool DialogShows(const std::string& message)
    {
        return ScreenManager().IsOpenedUI<UI::CommonDialogUI>() && Screens().Text(kDialogMessage) == message;
    }
    // Closes the notice or dialog on top.
    void Dismiss()
    {
        ScreenManager().CloseLastUI();
        Step();
    }

    // The purchase requests the server received, by product id.
    std::vector<std::string> PurchasedIds() const
    {
        std::vector<std::string> ids;
        for (const RecordedCall& call : server.Calls(kPurchaseCall))
        {
            ids.push_back(call.Request<frontend::PurchaseRequest>().productid());
        }
        return ids;
    }

    // Whether the shop's panel stands on its currency section (after a jump there).
    bool ShopOnCurrency()
    {
        const auto* slot = dynamic_cast<const Platform::RectTransform*>(
            &Screens()
                 .Find("Center/" + shop->gameObject().Name() + "/Viewport/Panel/CurrencySlot")
                 .transform());
        return slot != nullptr && -slot->AnchoredPosition().x != kShopPanelParked &&
               shop->Panel()->AnchoredPosition().x == -slot->AnchoredPosition().x;
    }

    static constexpr float kShopPanelParked = 54'321.0f;
    Engine::GameLauncher* launcher = nullptr;
    UI::ShopUI* shop = nullptr;

private:
    std::unique_ptr<Engine::FrontendShopService> _shopService;
};

} // namespace Vantrel::Testing::Locker
