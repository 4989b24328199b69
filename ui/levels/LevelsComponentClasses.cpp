#include "ui/levels/LevelsComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/levels/CopyLevelPopupUI.h"
#include "ui/levels/CreateLevelPopupUI.h"

namespace Vantrel::UI
{

void LevelsComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<CreateLevelPopupUI, LevelNamePopupUIBase>("CreateLevelPopupUI");
    registry.Register<CopyLevelPopupUI, LevelNamePopupUIBase>("CopyLevelPopupUI");
}

} // namespace Vantrel::UI
