#include "ui/shop/ShopUI.h"

#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/ShopPurchaseCheck.h"

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

constexpr const char* kLogTag = "ShopUI";

ShopPurchaseCheck::Balances AccountBalances()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const std::shared_ptr<const Engine::UserData> account =
        accounts != nullptr ? accounts->UserDataPtr() : nullptr;
    if (account == nullptr)
    {
        return {};
    }
    return {account->Gold(), account->Gem()};
}

void Notice(const char* key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(key)).Forget();
}

void Purchase(const std::string& productId, ShopUI::Action afterPurchase)
{
    Platform::Task<void> flow =
        Engine::IAPManager::Instance().PurchaseProduct(productId, std::move(afterPurchase));
    flow.Forget();
}

std::string WithArgument(std::string format, const std::string& argument)
{
    const std::string marker = "{0}";
    for (std::size_t at = format.find(marker); at != std::string::npos;
         at = format.find(marker, at + argument.size()))
    {
        format.replace(at, marker.size(), argument);
    }
    return format;
}

void MoveShopToCurrency()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    for (const std::shared_ptr<Core::TypeUIInfo>& entry : Core::UIManager::Instance().Registry())
    {
        if (auto* shop = dynamic_cast<IShopUI*>(entry->Screen()))
        {
            shop->MoveTab(ShopTabType::Currency);
            return;
        }
    }
    Core::DebugPrint::LogWarning(kLogTag, "the scene holds no shop screen");
}
} // namespace

void ShopUI::OnClickSlot(const Engine::Data::ProductData& productData, Action afterPurchase)
{
    switch (ShopPurchaseCheck::Decide(productData, AccountBalances()))
    {
    case ShopPurchaseStep::AlreadyReceived:
        Notice(kTodayOfferReceivedKey);
        return;
    case ShopPurchaseStep::LimitExceeded:
        Notice(kBuyLimitExceededKey);
        return;
    case ShopPurchaseStep::NotForSale:
        Notice(kNotForSaleKey);
        return;
    case ShopPurchaseStep::BuyAtOnce:
        Purchase(productData.ProductId, std::move(afterPurchase));
        return;
    case ShopPurchaseStep::Charge:
        OpenChargePopup(productData);
        return;
    case ShopPurchaseStep::Confirm:
    {
        const std::string question = WithArgument(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
            Engine::Data::LocalizationManager::Instance().Get(productData.DescKey));
        CommonDialogUI::Open(question,
                             [productId = productData.ProductId, afterPurchase = std::move(afterPurchase)]
                             { Purchase(productId, afterPurchase); },
                             {});
        return;
    }
    }
}

bool ShopUI::IsPurchaseAvailable(const Engine::Data::ProductData& productData)
{
    return ShopPurchaseCheck::IsAffordable(productData, AccountBalances());
}

void ShopUI::OpenChargePopup(const Engine::Data::ProductData& productData)
{
    LocalizationKey question{};
    switch (productData.CurrencyType)
    {
    case CurrencyType::Gem:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT;
        break;
    case CurrencyType::Gold:
        question = LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT;
        break;
    default:
        return;
    }
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(question), [] { MoveShopToCurrency(); },
                         {});
}

std::string ShopUI::GetPriceText(const Engine::Data::ProductData& productData)
{
    return ShopPurchaseCheck::PriceText(productData.Price);
}

bool ShopUI::IsValidProductTime(std::chrono::system_clock::time_point startTime,
                                std::chrono::system_clock::time_point endTime)
{
    return ShopPurchaseCheck::IsWithinWindow(std::chrono::system_clock::now(), startTime, endTime);
}

Platform::Task<void> ShopUI::SyncCatalogAfterExpire(Action delayTime, Action slotRefresh)
{
    if (delayTime)
    {
        delayTime();
    }
    Engine::IFrontendServiceClient* client = Engine::IFrontendServiceClient::Instance();
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no frontend client to fetch the catalogue with");
        co_return;
    }
    Platform::Task<Engine::IFrontendServiceClient::Catalog> fetching = client->GetCatalog();
    co_await fetching;
    if (slotRefresh)
    {
        slotRefresh();
    }
}

} // namespace Vantrel::UI
