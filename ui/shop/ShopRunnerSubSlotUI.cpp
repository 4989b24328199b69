/*
 * Drives a card that shows either a runner or an item, with the product's display type choosing
 * the picture, the tap and the restock check. UpdateData sets the restock time that OnCountingDown
 * later compares with the clock.
 */
#include "ui/shop/ShopRunnerSubSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ProductDisplayType.h"
#include "data/tables/RewardData.h"
#include "framework/debug/DebugPrint.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/ShopUI.h"

namespace Vantrel::UI
{

bool ShopRunnerSubSlotUI::IsRunner() const
{
    return ProductData() != nullptr && ProductData()->DisplayType == Engine::Data::ProductDisplayType::Runner;
}

Platform::Image* ShopRunnerSubSlotUI::Picture() const
{
    // Without a product IsRunner() is false, so the item icon is the fallback.
    return IsRunner() ? _runnerIcon.Get() : _itemIcon.Get();
}

void ShopRunnerSubSlotUI::UpdateData()
{
    if (ProductData() == nullptr)
    {
        return;
    }
    _restockTime = ProductData()->Expiration;
    const bool runner = IsRunner();
    // Both icons are set on each update, so a card reused for the other kind does not keep the old
    // picture visible.
    if (Platform::Image* icon = _runnerIcon.Get())
    {
        icon->gameObject().SetActive(runner);
    }
    if (Platform::Image* icon = _itemIcon.Get())
    {
        icon->gameObject().SetActive(!runner);
    }
    ShopSubSlotUI::UpdateData();
}

void ShopRunnerSubSlotUI::OnCountingDown(Clock::time_point now)
{
    // The check is inclusive: with a restock time of 12:00:00, a tick at 11:59:59 returns and one
    // at 12:00:00 goes on.
    if (ProductData() == nullptr || ProductData()->DisplayType != Engine::Data::ProductDisplayType::PowerUp ||
        _restockTime - now > Clock::duration::zero())
    {
        return;
    }
    Platform::Task<void> resync =
        ShopUI::SyncCatalogAfterExpire([this] { _restockTime = UtcNow() + std::chrono::hours(24); },
                                       ShopUI::CategoryRefresh(ShopTabType::RunnerAndItem));
    // Nothing here waits for the resync; the countdown tick returns while it may still be running.
    resync.Forget();
}

void ShopRunnerSubSlotUI::Tap(const Engine::Data::ProductData& product)
{
    if (product.DisplayType != Engine::Data::ProductDisplayType::Runner)
    {
        ShopSubSlotUI::Tap(product);
        return;
    }
    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    const auto* reward =
        product.RewardIds.empty() ? nullptr : tables.RewardData().Find(product.RewardIds.front());
    const auto* hero =
        reward != nullptr && *reward != nullptr ? tables.Heroes().Find((*reward)->ContentId) : nullptr;
    // A missing reward also ends up here, because hero is then null.
    if (hero == nullptr || *hero == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUI::kLogTag, "no runner for the product " + product.ProductId);
        return;
    }
    OpenSkinPreview((*hero)->DefaultSkin, ShopTabType::RunnerAndItem);
}

} // namespace Vantrel::UI
