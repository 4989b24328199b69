/*
 * Wires the card's button in Awake, opens the locker room by its type name on a tap, and unhooks
 * the listener in OnDestroy.
 */
#include "ui/shop/ShopLockerRoomSlotUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/UIManager.h"
#include "ui/shop/ShopUI.h"

#include <string>

namespace Vantrel::UI
{

void ShopLockerRoomSlotUI::Awake()
{
    if (Platform::Button* button = _slotButton.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        _wired = true;
    }
}

void ShopLockerRoomSlotUI::OnDestroy()
{
    // _clickListener holds a usable id only once Awake has found a button, so without this check a
    // default id would be passed to RemoveListener.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _slotButton.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

void ShopLockerRoomSlotUI::OnClickSlot()
{
    const Tools::ClassTypeReference room{std::string(kLockerRoom)};
    const Tools::SystemType* type = room.Type();
    // The order matters: type is tested before Index() is called on it, and HasInstance() before
    // Instance().
    if (type == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUI::kLogTag, "the scene holds no locker room");
    }
}

} // namespace Vantrel::UI
