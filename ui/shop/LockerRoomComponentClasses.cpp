/*
 * Ties each locker room and skin preview component class to the name it is registered under. The
 * registry is filled in one pass and nothing is kept here.
 */
#include "ui/shop/LockerRoomComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/shop/LockerRoomCosmeticUI.h"
#include "ui/shop/LockerRoomDetailUI.h"
#include "ui/shop/LockerRoomFilterUI.h"
#include "ui/shop/LockerRoomModelUI.h"
#include "ui/shop/LockerRoomRunnerSlotUI.h"
#include "ui/shop/LockerRoomRunnerUI.h"
#include "ui/shop/LockerRoomSkinSlotUI.h"
#include "ui/shop/LockerRoomSkinUI.h"
#include "ui/shop/LockerRoomUI.h"
#include "ui/shop/LockerRoomViewUIBase.h"
#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopSkinSlotListUI.h"
#include "ui/shop/SkinPreviewPopupUI.h"
#include "ui/shop/SkinPreviewRotator.h"

namespace Vantrel::UI
{

// The strings are lookup keys, separate from the C++ names: renaming a class does not change its
// key, and a changed key no longer matches descriptions that use the old one.
void LockerRoomComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The popup's row widgets are the product row's fields.
    registry.Register<SkinPreviewPopupUI, ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>>(
        "SkinPreviewPopupUI");
    registry.Register<SkinPreviewRotator>("SkinPreviewRotator");
    registry.Register<LockerRoomUI>("LockerRoomUI");
    registry.Register<LockerRoomRunnerUI>("LockerRoomRunnerUI");
    registry.Register<LockerRoomRunnerSlotUI>("LockerRoomRunnerSlotUI");
    // The second type argument names the view base along with the class, as the popup above does
    // with its row base; the other registrations name one class.
    registry.Register<LockerRoomSkinUI, LockerRoomViewUIBase>("LockerRoomSkinUI");
    registry.Register<LockerRoomSkinSlotUI>("LockerRoomSkinSlotUI");
    registry.Register<LockerRoomFilterUI>("LockerRoomFilterUI");
    registry.Register<LockerRoomCosmeticUI>("LockerRoomCosmeticUI");
    registry.Register<LockerRoomDetailUI>("LockerRoomDetailUI");
    registry.Register<LockerRoomModelUI>("LockerRoomModelUI");
}

} // namespace Vantrel::UI
