/*
 * Enters three component classes in the given registry, each under a string equal to its class
 * name and with a second type beside it; both name popups give LevelNamePopupUIBase there.
 */
#include "ui/levels/LevelsComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/levels/CopyLevelPopupUI.h"
#include "ui/levels/CreateLevelPopupUI.h"
#include "ui/levels/CustomLevelSlotUI.h"

namespace Vantrel::UI
{

void LevelsComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<CreateLevelPopupUI, LevelNamePopupUIBase>("CreateLevelPopupUI");
    registry.Register<CopyLevelPopupUI, LevelNamePopupUIBase>("CopyLevelPopupUI");
    registry.Register<CustomLevelSlotUI, Core::UI::VTScrollSlotUIBase<LevelSlotData>>("CustomLevelSlotUI");
}

} // namespace Vantrel::UI
