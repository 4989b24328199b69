/*
 * Shows or hides the battle pass card with its product, rewrites its remaining time every frame
 * and opens a popup on a tap instead of buying. Refresh, UpdateData and Update all treat a null
 * product as nothing to show.
 */
#include "ui/shop/ShopBattlePassSlotUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/ShopUI.h"

#include <string>

namespace Vantrel::UI
{

void ShopBattlePassSlotUI::Refresh(Product product)
{
    if (product == nullptr)
    {
        // The base gets the null as well, before the card is hidden.
        ShopSubSlotUI::Refresh(nullptr);
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ShopSubSlotUI::Refresh(std::move(product));
}

void ShopBattlePassSlotUI::UpdateData()
{
    if (ProductData() == nullptr)
    {
        return;
    }
    StartCountdown(*ProductData());
    DrawPicture(*ProductData());
}

void ShopBattlePassSlotUI::Update()
{
    if (ProductData() == nullptr)
    {
        return;
    }
    if (Platform::Text* text = ExpirationText())
    {
        text->SetText(Tools::TimeUtils::TimeToStringDHMHideZero(ProductData()->EndDateTime - UtcNow()));
    }
}

void ShopBattlePassSlotUI::Tap(const Engine::Data::ProductData&)
{
    // The popup is looked up by its type name at the tap. The null test must precede
    // type->Index().
    const Tools::ClassTypeReference popup{std::string(kProductPopup)};
    const Tools::SystemType* type = popup.Type();
    if (type == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUI::kLogTag, "the scene holds no battle pass product popup");
    }
}

} // namespace Vantrel::UI
