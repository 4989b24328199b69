#include "tutorial/TutorialComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/OutGameDialogUI.h"

namespace Vantrel::Engine::Tutorial
{

void TutorialComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<UI::Tutorial::OutGameDialogUI>("OutGameDialogUI");
    registry.Register<UI::Tutorial::HighlightMaskUI>("HighlightMaskUI");
    // The scenes' data files and the scenarios name screens by class.
    (void)Tools::SystemType::Of<UI::Tutorial::OutGameDialogUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::HighlightMaskUI>();
}

} // namespace Vantrel::Engine::Tutorial
