/*
 * Ties each shared component class to the name that prefabs use for it. Screens go through
 * RegisterScreen, which also enters their class with SystemType, while plain controls go to the
 * component registry alone.
 */
#include "ui/CommonComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/AnnouncementUI.h"
#include "ui/AtlasIconInspector.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/MmrTierIcon.h"
#include "ui/ToggleSwitch.h"
#include "ui/VTButton.h"
#include "ui/VTToggle.h"
#include "ui/shop/PowerUpSlotUI.h"

namespace Vantrel::UI
{

namespace
{
template <class T> void RegisterScreen(Platform::ComponentClassRegistry& registry, const char* name)
{
    registry.Register<T>(name);
    // The scenes' data files name cached screens by class, so that a scene skips one the cache holds.
    (void)Tools::SystemType::Of<T>();
}
} // namespace

void CommonComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // A new cached screen belongs in this group, or scene data may not be able to name it. The
    // strings are data keys, so a renamed class has to keep its old string unless the data changes
    // too.
    RegisterScreen<AnnouncementUI>(registry, "AnnouncementUI");
    RegisterScreen<CommonDialogUI>(registry, "CommonDialogUI");
    RegisterScreen<CommonLoadingUI>(registry, "CommonLoadingUI");
    registry.Register<VTButton>("VTButton");
    registry.Register<VTToggle>("VTToggle");
    registry.Register<ToggleSwitch>("ToggleSwitch");
    registry.Register<MmrTierIcon>("MmrTierIcon");
    registry.Register<AtlasIconInspector>("AtlasIconInspector");
    registry.Register<PowerUpSlotUI>("PowerUpSlotUI");
}

} // namespace Vantrel::UI
