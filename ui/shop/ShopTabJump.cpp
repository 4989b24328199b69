/*
 * Searches the UI manager's registered screens for the first one that implements IShopUI, opens it
 * if needed and moves it to the requested section.
 */
#include "ui/shop/ShopTabJump.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/IShopUI.h"

#include <memory>

namespace Vantrel::UI
{

bool ShopTabJump::Open(ShopTabType tab, const char* logTag)
{
    // Without a manager the result is false with no warning; the warning below is for a registry
    // without a shop screen.
    if (!Core::UIManager::HasInstance())
    {
        return false;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    for (const std::shared_ptr<Core::TypeUIInfo>& entry : screens.Registry())
    {
        auto* shop = dynamic_cast<IShopUI*>(entry->Screen());
        if (shop == nullptr)
        {
            continue;
        }
        const Platform::GameObject* object = entry->UIObject.Get();
        // The whole hierarchy counts, so a shop under an inactive parent is opened too.
        if (object == nullptr || !object->ActiveInHierarchy())
        {
            screens.OpenUI(entry->ClassIndex());
        }
        shop->MoveTab(tab);
        return true;
    }
    Core::DebugPrint::LogWarning(logTag, "the scene holds no shop screen");
    return false;
}

} // namespace Vantrel::UI
