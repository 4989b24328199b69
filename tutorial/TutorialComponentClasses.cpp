#include "tutorial/TutorialComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "tutorial/ui/OutGameDialogUI.h"

namespace Vantrel::Engine::Tutorial
{

void TutorialComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<UI::Tutorial::OutGameDialogUI>("OutGameDialogUI");
    // The scenes' data files and the scenarios name screens by class.
    (void)Tools::SystemType::Of<UI::Tutorial::OutGameDialogUI>();
}

} // namespace Vantrel::Engine::Tutorial
